#include "app/corvane.h"
#include "modlibrary/mod_list_model.h"
#include "theme/style_names.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* add_label(QWidget* parent, QBoxLayout* layout, const QString& text, const char* style,
                  const char* object_name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(object_name));
    if (style) {
        set_style_name(label, style);
    }
    layout->addWidget(label, 0, Qt::AlignLeft);
    return label;
}

QFrame* make_card(QWidget* parent, const char* object_name) {
    auto* card = new QFrame(parent);
    card->setObjectName(QString::fromLatin1(object_name));
    set_style_name(card, "Card");
    return card;
}

} // namespace

void Corvane::build_ui() {
    auto* main = new QVBoxLayout(root);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(0);
    main->addWidget(build_header());
    main->addWidget(build_folder_card());
    main->addSpacing(16);
    main->addWidget(build_counter_row());
    main->addSpacing(16);
    main->addWidget(build_toolbar());
    main->addSpacing(12);
    main->addWidget(build_mod_list(), 1);
    main->addSpacing(12);

    auto* status = new QLabel(root);
    status->setObjectName(QStringLiteral("status_label"));
    set_style_name(status, "Muted");
    status_text.bind(status);
    main->addWidget(status, 0, Qt::AlignLeft);
}

QWidget* Corvane::build_header() {
    auto* header = new QWidget(root);
    header->setObjectName(QStringLiteral("header"));
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    add_label(header, layout, QStringLiteral("Corvane"), "Title", "title_label");
    layout->addSpacing(4);
    add_label(header, layout, QStringLiteral("Enable, disable, delete and organize PAYDAY 2 mods."),
              "Subtitle", "subtitle_label");
    layout->addSpacing(20);
    return header;
}

QWidget* Corvane::build_folder_card() {
    QFrame* card = make_card(root, "folder_card");
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    QLabel* caption =
        add_label(card, layout, QStringLiteral("PAYDAY 2 Folder"), nullptr, "folder_caption");
    caption->setStyleSheet(QStringLiteral("background-color: %1;").arg(colors.at("panel")));
    layout->addSpacing(8);

    QFrame* row = make_card(card, "folder_row");
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(10);
    path_entry = new QLineEdit(row);
    path_entry->setObjectName(QStringLiteral("path_entry"));
    game_path.bind(path_entry);
    row_layout->addWidget(path_entry, 1);
    connect(add_button(row, QStringLiteral("Browse"), "browse_button"), &QPushButton::clicked, this,
            &Corvane::select_folder);
    connect(add_button(row, QStringLiteral("Auto Detect"), "auto_detect_button"),
            &QPushButton::clicked, this, &Corvane::handle_auto_detect);
    connect(add_button(row, QStringLiteral("Open Folder"), "open_folder_button"),
            &QPushButton::clicked, this, &Corvane::open_game_folder);
    layout->addWidget(row);
    return card;
}

QWidget* Corvane::build_counter_row() {
    auto* row = new QWidget(root);
    row->setObjectName(QStringLiteral("counter_row"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    struct Counter {
        const char* title;
        ObservableText& value;
        int left;
        int right;
    };
    const Counter counters[] = {{"Enabled", enabled_count, 0, 8},
                                {"Disabled", disabled_count, 8, 8},
                                {"Total Mods", total_count, 8, 0}};
    for (const Counter& counter : counters) {
        // Equal stretch on expanding cards: each keeps its natural width and gets the
        // same share of what is left over.
        layout->addSpacing(counter.left);
        QFrame* card = create_stat_card(row, QString::fromLatin1(counter.title), counter.value);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(card);
        layout->addSpacing(counter.right);
    }
    return row;
}

QFrame* Corvane::create_stat_card(QWidget* parent, const QString& title,
                                  ObservableText& value_var) {
    QFrame* card = make_card(parent, "stat_card");
    card->setObjectName(QStringLiteral("stat_card_") + title);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    QLabel* value = add_label(card, layout, QString(), "Stat", "stat_value");
    value_var.bind(value);
    add_label(card, layout, title, "StatName", "stat_name");
    return card;
}

QWidget* Corvane::build_toolbar() {
    auto* bar = new QWidget(root);
    bar->setObjectName(QStringLiteral("toolbar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    connect(add_button(bar, QStringLiteral("Refresh"), "refresh_button"), &QPushButton::clicked,
            this, &Corvane::refresh_mods);
    connect(add_button(bar, QStringLiteral("Enable Selected"), "enable_button", "Accent"),
            &QPushButton::clicked, this, &Corvane::enable_selected);
    connect(add_button(bar, QStringLiteral("Disable Selected"), "disable_button"),
            &QPushButton::clicked, this, &Corvane::disable_selected);
    connect(add_button(bar, QStringLiteral("Delete Selected"), "delete_button", "Danger"),
            &QPushButton::clicked, this, &Corvane::delete_selected);
    layout->addStretch(1);
    QPushButton* create =
        add_button(bar, QStringLiteral("Create Missing Folders"), "create_folders_button");
    connect(create, &QPushButton::clicked, this, [this] { create_folders(true); });
    return bar;
}

QTreeView* Corvane::build_mod_list() {
    model_ = new ModListModel(mod_locations, path_by_item_id, QColor(colors.at("green")),
                              QColor(colors.at("red")), this);
    tree = new QTreeView(root);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setModel(model_);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setSortingEnabled(false);
    const int widths[ModListModel::ColumnCount] = {300, 220, 120, 700};
    for (int column = 0; column < ModListModel::ColumnCount; ++column) {
        tree->setColumnWidth(column, widths[column]);
    }
    tree->header()->setStretchLastSection(true);
    tree->header()->setSectionsMovable(false);
    return tree;
}

QPushButton* Corvane::add_button(QWidget* parent, const QString& text, const char* object_name,
                                 const char* style) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    button->setCursor(Qt::PointingHandCursor);
    if (style) {
        set_style_name(button, style);
    }
    parent->layout()->addWidget(button);
    return button;
}

} // namespace corvane
