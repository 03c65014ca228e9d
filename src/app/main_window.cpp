#include "app/corvane.h"
#include "app/mod_details_pane.h"
#include "app/mod_list_model.h"
#include "app/mod_list_proxy.h"
#include "app/problem_scan.h"
#include "theme/style_names.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Room for a mod's name, its mark's explanation and a few lines of its details.
constexpr int kDetailsHeight = 130;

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
    auto* main = new QVBoxLayout(root_);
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
    details_ = new ModDetailsPane(root_);
    details_->setFixedHeight(kDetailsHeight);
    main->addWidget(details_);
    main->addSpacing(12);
    main->addWidget(build_status_bar());
    add_list_gestures();
    root_->setAcceptDrops(true);
    root_->installEventFilter(this);
}

QWidget* Corvane::build_header() {
    auto* header = new QWidget(root_);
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
    QFrame* card = make_card(root_, "folder_card");
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    QLabel* caption =
        add_label(card, layout, QStringLiteral("PAYDAY 2 Folder"), nullptr, "folder_caption");
    caption->setStyleSheet(QStringLiteral("background-color: %1;").arg(colors_.at("panel")));
    layout->addSpacing(8);

    QFrame* row = make_card(card, "folder_row");
    auto* row_layout = new QHBoxLayout(row);
    row_layout->setContentsMargins(0, 0, 0, 0);
    row_layout->setSpacing(10);
    path_entry_ = new QLineEdit(row);
    path_entry_->setObjectName(QStringLiteral("path_entry"));
    game_path_.bind(path_entry_);
    row_layout->addWidget(path_entry_, 1);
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
    auto* row = new QWidget(root_);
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
    const Counter counters[] = {{"Enabled", enabled_count_, 0, 8},
                                {"Disabled", disabled_count_, 8, 8},
                                {"Total Mods", total_count_, 8, 0}};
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
    auto* bar = new QWidget(root_);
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
    filter_field_ = new QLineEdit(bar);
    filter_field_->setObjectName(QStringLiteral("filter_field"));
    filter_field_->setPlaceholderText(QStringLiteral("Filter by name, type or status (Ctrl+F)"));
    filter_field_->setClearButtonEnabled(true);
    filter_field_->setMinimumWidth(320);
    layout->addWidget(filter_field_);
    connect(add_button(bar, QStringLiteral("Install Mod..."), "install_button"),
            &QPushButton::clicked, this, &Corvane::install_mods);
    QPushButton* create =
        add_button(bar, QStringLiteral("Create Missing Folders"), "create_folders_button");
    connect(create, &QPushButton::clicked, this, [this] { create_folders(true); });
    return bar;
}

QTreeView* Corvane::build_mod_list() {
    model_ =
        new ModListModel(library_, QColor(colors_.at("green")), QColor(colors_.at("red")), this);
    proxy_ = new ModListProxy(this);
    proxy_->setSourceModel(model_);
    problem_scan_ = new ProblemScan(this);
    connect(problem_scan_, &ProblemScan::found, this, &Corvane::show_problems);
    tree_ = new QTreeView(root_);
    tree_->setObjectName(QStringLiteral("tree"));
    tree_->setModel(proxy_);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->viewport()->installEventFilter(this);
    const int widths[ModListModel::ColumnCount] = {300, 220, 120, 700};
    for (int column = 0; column < ModListModel::ColumnCount; ++column) {
        tree_->setColumnWidth(column, widths[column]);
    }
    QHeaderView* header = tree_->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    // A heading click sorts by its column, a second reverses, a third returns to the
    // default order (no sort column, so the proxy shows the model's own order).
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    tree_->setSortingEnabled(true);
    connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Corvane::show_selection_details);
    // A refresh drops the selection without a selection signal.
    connect(proxy_, &QAbstractItemModel::modelReset, this, &Corvane::show_selection_details);
    return tree_;
}

QWidget* Corvane::build_status_bar() {
    auto* bar = new QWidget(root_);
    bar->setObjectName(QStringLiteral("status_bar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    status_label_ = new QLabel(bar);
    status_label_->setObjectName(QStringLiteral("status_label"));
    set_style_name(status_label_, "Muted");
    status_text_.bind(status_label_);
    // The reasons for skipped mods belong to the status they explain.
    connect(&status_text_, &ObservableText::changed, status_label_,
            [this] { status_label_->setToolTip(QString()); });
    layout->addWidget(status_label_, 0, Qt::AlignLeft);
    clean_up_button_ = add_button(bar, QStringLiteral("Clean Up"), "clean_up_button");
    clean_up_button_->setVisible(false);
    connect(clean_up_button_, &QPushButton::clicked, this, &Corvane::clean_up_work);
    layout->addStretch(1);
    shown_label_ = new QLabel(bar);
    shown_label_->setObjectName(QStringLiteral("shown_label"));
    set_style_name(shown_label_, "Muted");
    layout->addWidget(shown_label_, 0, Qt::AlignRight);
    const auto count_shown = [this] {
        shown_label_->setText(proxy_->filter_text().isEmpty()
                                  ? QString()
                                  : QStringLiteral("Showing %1 of %2 mods")
                                        .arg(proxy_->rowCount())
                                        .arg(model_->rowCount()));
    };
    connect(filter_field_, &QLineEdit::textChanged, this, [this, count_shown](const QString& text) {
        proxy_->set_filter_text(text);
        count_shown();
    });
    connect(proxy_, &QAbstractItemModel::modelReset, this, count_shown);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, count_shown);
    return bar;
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
