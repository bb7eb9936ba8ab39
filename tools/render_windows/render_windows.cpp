// Renders every window of the program to PNG files, for people to look at and for comparing
// the windows' pixels before and after a change:
//
//   render_windows [--lang CODE] FOLDER   writes the pictures listed below into FOLDER, in the
//                                         program's language CODE (as deved6 --lang CODE);
//   render_windows --compare OLD NEW      compares every picture of OLD with the one of the same
//                                         name in NEW, says which differ and in how many pixels,
//                                         and exits with 1 when any differs or is missing.
//
// The pictures are the same on every run: the windows open on Qt's offscreen platform with one
// fixed screen (800 x 600 pixels at 96 dots per inch, no scaling), read a copy of the profiles
// in profiles/, the celebration's stars come from a fixed seed, no caret blinks and every timer
// step is taken here, in order, instead of by the clock. The program is driven as a user drives
// it, with clicks at the places the design gives its controls, except for the timer steps.

#include "app/LanguageChoice.h"
#include "app/ProgramSetup.h"
#include "store/ProfileStore.h"
#include "ui/celebration/CelebrationWindow.h"
#include "ui/kit/Twips.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowControls.h"
#include "ui/marksheet/DrawSheetWindow.h"
#include "ui/marksheet/TicketSheetWindow.h"
#include "ui/save/SaveWindow.h"
#include "ui/summary/PrizeSummaryWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

using namespace deved;
using namespace deved::testing;

namespace {

constexpr QSize kScreenSize(800, 600);
constexpr std::mt19937::result_type kStarSeed = 6;
constexpr int kCelebrationFrames = 30;

// Controls by their place in the design, in twips: left, top, width, height.
constexpr int kOptionsButton[] = {480, 120, 1815, 255};
constexpr int kVerifyButton[] = {1920, 1920, 2655, 300};
constexpr int kSlotTwoButton[] = {8160, 2520, 975, 255};
constexpr int kSummaryButton[] = {8160, 2880, 975, 255};
constexpr int kSlotFourButton[] = {7080, 2880, 975, 255};
// Ticket field 1 (line A, first number).
constexpr int kFirstTicketField[] = {1320, 2880, 495, 345};
// The options panel's entries, within the window: the panel at 480,480, entries at left 120.
constexpr int kMenuLeft = 480 + 120;
constexpr int kMenuTop = 480;
constexpr int kMenuEntryWidth = 1575;
constexpr int kMenuEntryHeight = 255;
constexpr int kViewTicketEntryTop = 1200;
constexpr int kViewDrawEntryTop = 1560;
constexpr int kSaveEntryTop = 2040;
// The ticket view's number toggle, and the "GUARDAR" of the save window's first slot panel
// (960,2760 within the panel at 480,2280).
constexpr int kNumberToggle[] = {8880, 3480, 1215, 495};
constexpr int kSaveSlotOne[] = {480 + 960, 2280 + 2760, 1215, 255};
// The save window's slot option "TEKI 4".
constexpr int kSaveWindowSlotFour[] = {2040, 1800, 975, 255};

QPoint centreOf(const int (&twips)[4]) {
    return twipsRect(twips[0], twips[1], twips[2], twips[3]).center();
}

QPoint menuEntry(int topTwips) {
    return twipsRect(kMenuLeft, kMenuTop + topTwips, kMenuEntryWidth, kMenuEntryHeight).center();
}

// The control of `window` at `place` (window pixels), as a click there reaches it.
QWidget* controlAt(QWidget* window, QPoint place) {
    QWidget* control = window->childAt(place);
    return control ? control : window;
}

void clickAt(QWidget* window, QPoint place) {
    QWidget* control = controlAt(window, place);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->mapFrom(window, place));
}

void moveMouseTo(QWidget* window, QPoint place) {
    QWidget* control = controlAt(window, place);
    const QPointF inside = control->mapFrom(window, QPointF(place));
    QMouseEvent move(QEvent::MouseMove, inside, control->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// The program's open window of type W (windows other than the main one are built on first use).
template <typename W> W* openWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

class Renderer {
public:
    explicit Renderer(const QString& folder) : folder_(folder) {}

    void save(QWidget* window, const QString& name) {
        if (!window)
            return fail(QStringLiteral("no window for ") + name);
        const QString path = folder_.filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path))
            return fail(QStringLiteral("could not write ") + path);
        std::printf("%s\n", qPrintable(path));
    }
    // Whether `window` is there, shown and active; a run where one is not fails.
    bool settled(QWidget* window, const QString& name) {
        if (window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window))
            return true;
        fail(name + QStringLiteral(" did not open"));
        return false;
    }
    void fail(const QString& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    QDir folder_;
    bool ok_ = true;
};

// The whole checking run of "verificar todo", its steps taken here rather than by the timers.
void check(MainWindow& main) {
    clickAt(&main, centreOf(kVerifyButton));
    VerificationRun& run = main.run();
    while (run.isScanning())
        run.scanTick();
    while (run.isCounting())
        run.countTick();
}

// A check, and then the first two steps of the prize highlight, each pictured.
void checkAndBlink(MainWindow& main, Renderer& renderer) {
    check(main);
    renderer.save(&main, QStringLiteral("main_window_checked"));
    VerificationRun& run = main.run();
    run.highlightTick();
    renderer.save(&main, QStringLiteral("main_window_blink_1"));
    run.highlightTick();
    renderer.save(&main, QStringLiteral("main_window_blink_2"));
}

// Answers the save question with "Sí" once it is asked, after picturing it. Any other box
// (a save that failed, say) is a fault here: it is pictured and closed, and the run fails.
void answerTheSaveQuestion(Renderer& renderer) {
    QTimer::singleShot(0, [&renderer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return renderer.fail(QStringLiteral("no save question"));
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes || !renderer.settled(box, QStringLiteral("the save question"))) {
            renderer.save(box, QStringLiteral("unexpected_message"));
            renderer.fail(QStringLiteral("not the save question: ") + box->text());
            answerTheSaveQuestion(renderer); // the question may still come
            return box->reject();
        }
        renderer.save(box, QStringLiteral("save_question"));
        QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
    });
}

// Opens the window of type W with the options menu's entry at `entryTop`; null, and the run
// failed, when it does not open.
template <typename W>
W* openFromMenu(MainWindow& main, int entryTop, Renderer& renderer, const QString& name) {
    clickAt(&main, centreOf(kOptionsButton));
    clickAt(&main, menuEntry(entryTop));
    auto* window = openWindow<W>();
    return renderer.settled(window, name) ? window : nullptr;
}

// Slot 4 holds a line of five numbers and the bonus, and mistyped numbers: its check, the ticket
// view after it, the notice once a field changes, and the save window's marks on the slot.
bool renderPrizesAndMistakes(MainWindow& main, Renderer& renderer) {
    clickAt(&main, centreOf(kSlotFourButton));
    check(main);
    renderer.save(&main, QStringLiteral("main_window_prizes"));

    auto* ticketView = openFromMenu<TicketSheetWindow>(
        main, kViewTicketEntryTop, renderer, QStringLiteral("the ticket view, after a check"));
    if (!ticketView)
        return false;
    renderer.save(ticketView, QStringLiteral("ticket_view_prizes"));
    QTest::keyClick(ticketView, Qt::Key_Escape);

    if (!renderer.settled(&main, QStringLiteral("the main window, again")))
        return false;
    clickAt(&main, centreOf(kFirstTicketField));
    QWidget* field = QApplication::focusWidget();
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete, Qt::Key_0, Qt::Key_9})
        QTest::keyClick(field, key);
    renderer.save(&main, QStringLiteral("main_window_stale"));

    auto* saveWindow = openFromMenu<SaveWindow>(main, kSaveEntryTop, renderer,
                                                QStringLiteral("the save window, again"));
    if (!saveWindow)
        return false;
    clickAt(saveWindow, centreOf(kSaveWindowSlotFour));
    renderer.save(saveWindow, QStringLiteral("save_window_marks"));
    QTest::keyClick(saveWindow, Qt::Key_Escape);
    return true;
}

bool renderAll(const QString& profiles, const QString& folder) {
    Renderer renderer(folder);
    MainWindow main{ProfileStore(profiles)};
    // Every timer step is taken below, in order, never by the clock.
    main.run().setTicksFromClock(false);
    main.show();
    if (!renderer.settled(&main, QStringLiteral("the main window")))
        return false;
    renderer.save(&main, QStringLiteral("main_window"));

    clickAt(&main, centreOf(kOptionsButton));
    moveMouseTo(&main, centreOf(kOptionsButton));
    moveMouseTo(&main, menuEntry(kViewTicketEntryTop));
    renderer.save(&main, QStringLiteral("main_window_menu"));

    clickAt(&main, menuEntry(kViewTicketEntryTop));
    auto* ticketView = openWindow<TicketSheetWindow>();
    if (!renderer.settled(ticketView, QStringLiteral("the ticket view")))
        return false;
    renderer.save(ticketView, QStringLiteral("ticket_view"));
    clickAt(ticketView, centreOf(kNumberToggle));
    renderer.save(ticketView, QStringLiteral("ticket_view_numbers"));
    QTest::keyClick(ticketView, Qt::Key_Escape);

    auto* drawView = openFromMenu<DrawSheetWindow>(main, kViewDrawEntryTop, renderer,
                                                   QStringLiteral("the draw view"));
    if (!drawView)
        return false;
    renderer.save(drawView, QStringLiteral("draw_view"));
    QTest::keyClick(drawView, Qt::Key_Escape);

    auto* saveWindow =
        openFromMenu<SaveWindow>(main, kSaveEntryTop, renderer, QStringLiteral("the save window"));
    if (!saveWindow)
        return false;
    renderer.save(saveWindow, QStringLiteral("save_window"));
    answerTheSaveQuestion(renderer);
    clickAt(saveWindow, centreOf(kSaveSlotOne));
    renderer.save(saveWindow, QStringLiteral("save_window_saved"));
    QTest::keyClick(saveWindow, Qt::Key_Escape);

    if (!renderer.settled(&main, QStringLiteral("the main window, back")))
        return false;
    clickAt(&main, centreOf(kSummaryButton));
    auto* summary = openWindow<PrizeSummaryWindow>();
    if (!renderer.settled(summary, QStringLiteral("the prize summary")))
        return false;
    renderer.save(summary, QStringLiteral("summary_window"));
    QTest::keyClick(summary, Qt::Key_Escape);

    if (!renderer.settled(&main, QStringLiteral("the main window, back again")))
        return false;
    clickAt(&main, centreOf(kSlotTwoButton));
    checkAndBlink(main, renderer);
    if (!renderPrizesAndMistakes(main, renderer))
        return false;

    std::mt19937 engine(kStarSeed);
    CelebrationWindow celebration(nullptr, [&engine] { return std::ldexp(double(engine()), -32); });
    celebration.showFullScreenInFront();
    // Before it can tick while the window settles, which takes as long as the machine takes.
    celebration.animationTimer()->stop();
    if (!renderer.settled(&celebration, QStringLiteral("the celebration")))
        return false;
    for (int frame = 0; frame < kCelebrationFrames; ++frame)
        celebration.animateFrame();
    renderer.save(&celebration, QStringLiteral("celebration"));
    return renderer.ok();
}

// --- Comparing two folders of pictures ---------------------------------------------------------

int compareFolders(const QString& oldFolder, const QString& newFolder) {
    const QStringList names =
        QDir(oldFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(oldFolder));
        return 1;
    }
    int differing = 0;
    for (const QString& name : names) {
        const QImage before =
            QImage(QDir(oldFolder).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage after =
            QImage(QDir(newFolder).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (after.isNull()) {
            std::printf("%s: missing in %s\n", qPrintable(name), qPrintable(newFolder));
            ++differing;
            continue;
        }
        if (before.size() != after.size()) {
            std::printf("%s: size %dx%d, now %dx%d\n", qPrintable(name), before.width(),
                        before.height(), after.width(), after.height());
            ++differing;
            continue;
        }
        long pixels = 0;
        QRect where;
        for (int y = 0; y < before.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
            for (int x = 0; x < before.width(); ++x) {
                if (a[x] != b[x]) {
                    ++pixels;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        if (pixels == 0) {
            std::printf("%s: same\n", qPrintable(name));
            continue;
        }
        std::printf("%s: %ld pixels differ, within %d,%d %dx%d\n", qPrintable(name), pixels,
                    where.x(), where.y(), where.width(), where.height());
        ++differing;
    }
    return differing == 0 ? 0 : 1;
}

// One offscreen screen of a fixed size and density, whatever the environment asks for.
void useFixedScreen(const QTemporaryDir& scratch) {
    const QString config = scratch.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [{"name": "render", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(kScreenSize.width())
                       .arg(kScreenSize.height())
                       .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(scaling);
}

// A copy of the pictures' profiles, so that the save pictured writes nothing in the sources.
bool copyProfiles(const QString& into) {
    for (const QString& name : {QStringLiteral("ZE6.ini"), QStringLiteral("Zavidar.ini")}) {
        const QString copy = QDir(into).filePath(name);
        // A copy of a resource is read-only, and the program never writes a read-only profile.
        if (!QFile::copy(QStringLiteral(":/profiles/") + name, copy) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
            return false;
    }
    return true;
}

// The offscreen platform says on every showing that it cannot raise a window; that is no news.
QtMessageHandler qtMessageHandler = nullptr;
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtMessageHandler(type, context, text);
}

int usage() {
    std::fprintf(stderr, "usage: render_windows [--lang CODE] FOLDER\n"
                         "       render_windows --compare OLD_FOLDER NEW_FOLDER\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) {
        QCoreApplication app(argc, argv);
        return compareFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // LanguageChoice reads --lang from the arguments, as the program does.
    const bool languageGiven = argc == 4 && std::strcmp(argv[1], "--lang") == 0;
    if (argc != (languageGiven ? 4 : 2) || argv[argc - 1][0] == '-')
        return usage();

    QTemporaryDir scratch;
    useFixedScreen(scratch);
    qtMessageHandler = qInstallMessageHandler(quietOffscreenNotes);
    // Set up as the program is.
    QApplication app(argc, argv);
    LanguageChoice language(QCoreApplication::arguments());
    setUpProgram(language);
    // The pictures show the program as it starts for a new user, whatever settings the person
    // running the tool has made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    // A caret that blinks would be in some pictures and not in others.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
    if (!QDir().mkpath(folder) || !copyProfiles(scratch.path())) {
        std::fprintf(stderr, "cannot prepare %s\n", qPrintable(folder));
        return 1;
    }
    return renderAll(scratch.path(), folder) ? 0 : 1;
}
