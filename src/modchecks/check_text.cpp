#include "modchecks/check_text.h"

#include "paths/path_text.h"

#include <QStringList>

namespace corvane {

namespace {

QString mod_name(const ModSet& set, std::size_t id) { return set.mods[id].folder; }

QString mod_list(const ModSet& set, const std::vector<std::size_t>& ids) {
    QStringList names;
    for (const std::size_t id : ids) {
        names << mod_name(set, id);
    }
    return names.join(QStringLiteral(", "));
}

QString architecture_text(const LoaderFinding& finding) {
    return QStringLiteral("%1 is built for %2 but the game is %3: the loader will not load. "
                          "Install the SuperBLT build for %3.")
        .arg(display_path(finding.file), machine_text(finding.dll_machine),
             machine_text(finding.exe_machine));
}

QString beardlib_text(const LoaderFinding& finding, const ModSet& set) {
    const QString mod = finding.mod ? mod_name(set, *finding.mod) : QString();
    if (finding.verdict == LoaderVerdict::BeardLibMissing) {
        return QStringLiteral("BeardLib is not installed, but %1 needs it (%2). Install BeardLib "
                              "in mods/BeardLib.")
            .arg(mod, display_path(finding.file));
    }
    return QStringLiteral("%1 needs BeardLib %2 or newer; the installed one is %3 (%4).")
        .arg(mod, finding.min_lib_ver, finding.beardlib_version, display_path(finding.file));
}

} // namespace

QString machine_text(PeMachine machine) {
    switch (machine) {
    case PeMachine::X86:
        return QStringLiteral("32-bit (x86)");
    case PeMachine::X64:
        return QStringLiteral("64-bit (x64)");
    case PeMachine::Other:
        return QStringLiteral("another processor");
    case PeMachine::NotPe:
        break;
    }
    return QStringLiteral("no Windows program");
}

QString loader_finding_text(const LoaderFinding& finding, const ModSet& set) {
    const QString file = display_path(finding.file);
    switch (finding.verdict) {
    case LoaderVerdict::DllLoaderFound:
        return QStringLiteral("SuperBLT loader found: %1").arg(file);
    case LoaderVerdict::DllLoaderMissing:
        return QStringLiteral("No SuperBLT loader: %1 is missing.").arg(file);
    case LoaderVerdict::BothDllLoaders:
        return QStringLiteral("Both WSOCK32.dll and IPHLPAPI.dll are beside the game: the loader "
                              "refuses to start. Delete the older IPHLPAPI.dll (%1).")
            .arg(file);
    case LoaderVerdict::DllArchitectureMismatch:
        return architecture_text(finding);
    case LoaderVerdict::DllNotAProgram:
        return QStringLiteral("%1 is not a Windows program; reinstall SuperBLT.").arg(file);
    case LoaderVerdict::ProtonLaunchOption:
    case LoaderVerdict::NativeLaunchOption:
        return QStringLiteral("Set the game's launch options in Steam to: %1")
            .arg(finding.launch_option);
    case LoaderVerdict::NativeLoaderFound:
        return QStringLiteral("SuperBLT loader found: %1").arg(file);
    case LoaderVerdict::NativeLoaderMissing:
        return QStringLiteral("No SuperBLT loader: %1 is missing.").arg(file);
    case LoaderVerdict::BaseMissing:
        return QStringLiteral("%1 is missing: SuperBLT downloads it when the game starts.")
            .arg(file);
    case LoaderVerdict::BaseWithoutWren:
        return QStringLiteral("%1 is missing: mods/base is an old BLT basemod and SuperBLT exits. "
                              "Delete mods/base and start the game to get the current one.")
            .arg(file);
    case LoaderVerdict::BeardLibMissing:
    case LoaderVerdict::BeardLibTooOld:
        return beardlib_text(finding, set);
    }
    return {};
}

QString unmet_dependency_text(const UnmetDependency& unmet, const ModSet& set) {
    switch (unmet.kind) {
    case UnmetKind::Missing:
        return QStringLiteral("Needs \"%1\", which is not installed: the mod will not load.")
            .arg(unmet.name);
    case UnmetKind::Disabled:
        return QStringLiteral("Needs \"%1\", which is disabled (%2): the mod will not load.")
            .arg(unmet.name, mod_name(set, *unmet.other));
    case UnmetKind::DisabledInGame:
        return QStringLiteral("Needs \"%1\" (%2), which the game's mod profile switches off: "
                              "the mod will not load.")
            .arg(unmet.name, mod_name(set, *unmet.other));
    case UnmetKind::TooOld:
        return QStringLiteral("Needs \"%1\" %2 or newer; %3 is installed: the mod will not load.")
            .arg(unmet.name, unmet.min_version, unmet.found_version);
    }
    return {};
}

QString switched_off_text(const SwitchedOffInGame& off) {
    const QString profile = off.profile_name.isEmpty()
                                ? QStringLiteral("%1").arg(off.profile_number)
                                : off.profile_name;
    return QStringLiteral("Disabled in game (profile %1)").arg(profile);
}

QString conflict_order_text(ConflictOrder order) {
    switch (order) {
    case ConflictOrder::OverrideWins:
        return QStringLiteral("the override wins");
    case ConflictOrder::OverridesUnordered:
        return QStringLiteral("order not documented");
    case ConflictOrder::FirstFound:
        return QStringLiteral("BeardLib takes the first it finds");
    }
    return {};
}

QString shared_file_text(const SharedFile& file, const ModSet& set) {
    QString text = QStringLiteral("%1: %2 (%3")
                       .arg(file.path, mod_list(set, file.mods), conflict_order_text(file.order));
    if (file.winner) {
        text += QStringLiteral(": %1").arg(mod_name(set, *file.winner));
    }
    return text + QLatin1Char(')');
}

QString asset_count_text(const ModAssetCount& count) {
    if (count.all_replaced()) {
        return QStringLiteral("Every one of its %1 files is replaced by an override.")
            .arg(count.files);
    }
    return QStringLiteral("%1 of its %2 files are also in other mods; %3 replaced by an override.")
        .arg(count.shared)
        .arg(count.files)
        .arg(count.replaced);
}

QString identity_text(const IdentityFinding& finding, const ModSet& set) {
    const QString mods = mod_list(set, finding.mods);
    switch (finding.clash) {
    case IdentityClash::SameName:
        return QStringLiteral("%1 are all named \"%2\": the game loads each of them, as copies of "
                              "one mod. Keep one.")
            .arg(mods, finding.value);
    case IdentityClash::SameUpdateId:
        return QStringLiteral("%1 give the same update identifier \"%2\": SuperBLT's updater "
                              "cannot tell them apart.")
            .arg(mods, finding.value);
    case IdentityClash::SameAssetUpdatesId:
        return QStringLiteral("%1 give the same BeardLib update id \"%2\": BeardLib's updater "
                              "cannot tell them apart.")
            .arg(mods, finding.value);
    }
    return {};
}

QString log_mention_text(const QString& folder) {
    return QStringLiteral("The loader's log says: no valid mod definition in mods/%1/").arg(folder);
}

} // namespace corvane
