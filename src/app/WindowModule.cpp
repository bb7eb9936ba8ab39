/*
 * Locates and loads the window module, keeping the reason when it cannot. ofThisProgram() finds
 * the executable through /proc/self/exe, the constructor tries the module beside it before the
 * installed location, and load() opens it and looks up its entry. run() hands main()'s arguments
 * to that entry, or, without one, builds only a Qt Core application to print error() on stderr and
 * return kExitNoWindow.
 */
#include "app/WindowModule.h"

#include "app/ExitStatus.h"
#include "app/LanguageChoice.h"

#include <QFile>
#include <QTextStream>

#include <dlfcn.h>

#include <system_error>

namespace deved {

WindowModule::WindowModule(const std::filesystem::path& program) {
    const std::filesystem::path beside = besideProgram(program);
    std::error_code error;
    // A failed exists() check sets error and returns false, so an unreadable folder falls through
    // to the installed path instead of stopping the start.
    load(std::filesystem::exists(beside, error) ? beside : installedFor(program));
}

WindowModule WindowModule::ofThisProgram() {
    std::error_code error;
    // The link names the real executable, so the module is found beside it even when the program
    // was started through a symlink or a relative path.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        WindowModule unknown;
        unknown.problem_ = Problem::ProgramUnknown;
        unknown.reason_ = QString::fromStdString(error.message());
        return unknown;
    }
    return WindowModule(program);
}

WindowModule WindowModule::fromFile(const std::filesystem::path& file) {
    WindowModule module;
    module.load(file);
    return module;
}

std::filesystem::path WindowModule::besideProgram(const std::filesystem::path& program) {
    return program.parent_path() / kFileName;
}

std::filesystem::path WindowModule::installedFor(const std::filesystem::path& program) {
    // From bin/ to lib/deved6 below the same prefix, as CMake installs them.
    return program.parent_path() / DEVED_WINDOW_MODULE_FROM_PROGRAM / kFileName;
}

void WindowModule::load(const std::filesystem::path& file) {
    file_ = QFile::decodeName(file.lexically_normal().c_str());
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        problem_ = Problem::Missing;
        return;
    }
    // Every symbol resolved now, so that a missing Qt library shows here and not later; local,
    // so that the module's own copies of the libraries stay apart from the executable's.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        entry_ = reinterpret_cast<WindowEntry>(dlsym(handle, kWindowEntryName));
    // entry_ stays null both when dlopen fails and when the module lacks the symbol; dlerror()
    // then gives the loader's last failure, or "?" when it has none.
    if (!entry_) {
        problem_ = Problem::Unloadable;
        const char* reason = dlerror();
        reason_ = QString::fromLocal8Bit(reason ? reason : "?");
    }
}

QString WindowModule::error() const {
    switch (problem_) {
    case Problem::None:
        break;
    case Problem::ProgramUnknown:
        return tr("no se encuentra el módulo de ventanas %1: el programa no sabe en qué carpeta "
                  "está (/proc/self/exe: %2)")
            .arg(QString::fromLatin1(kFileName), reason_);
    case Problem::Missing:
        return tr("falta el módulo de ventanas %1: sin él no se puede abrir la ventana (la "
                  "opción --check funciona sin él)")
            .arg(file_);
    case Problem::Unloadable:
        return tr("no se puede cargar el módulo de ventanas %1: %2").arg(file_, reason_);
    }
    return {};
}

int WindowModule::run(int argc, char* argv[], FontConfigWarmUp& fonts) const {
    if (entry_)
        return entry_(argc, argv, fonts);
    // A Qt Core application only, for the translator of the language asked for.
    QCoreApplication app(argc, argv);
    // The translator must be in place before error() is called, so the message follows --lang as
    // the window's texts would.
    LanguageChoice language(QCoreApplication::arguments());
    language.installProgramTexts();
    QTextStream err(stderr);
    err << kProgramName << ": " << error() << Qt::endl;
    return kExitNoWindow;
}

} // namespace deved
