/*
 * Drives the application object and the platform widgets with simulated keys, clicks, pointer
 * moves and events, then compares what they report, draw or show. One TApplication, made in main
 * before the test object, serves all the tests, so a test that changes shared state such as the
 * locale has to put it back. Slots ending in _data supply rows to the slot of the same name
 * without the ending. Two small helper windows provide the entry fields that the keyboard and
 * focus tests work on.
 */
#include "platform/gui/Application.h"
#include "platform/gui/EventGuard.h"
#include "platform/gui/KeyEdit.h"
#include "platform/gui/Picture.h"
#include "platform/gui/RadioArrows.h"
#include "platform/gui/Shape.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/ModalBoxReader.h"
#include "tests/support/PlatformLimits.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolTip>
#include <QSignalSpy>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>


namespace {

// A small window with a guarded key handler, like the program's forms.
class KeyForm : public QWidget {
public:
    KeyForm()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        // The handler throws on purpose, and Qt does not support exceptions that leave a slot, so
        // it is connected through Guarded and not directly.
        connect(edit, &TKeyEdit::keyPress, this, Guarded(this, &KeyForm::EditKeyPress));
    }
    // The key is stored before anything is thrown, so a failing key still shows up in keys: '!'
    // and then 'a' leave "!a".
    void EditKeyPress(char key)
    {
        keys += key;
        if (key == '!')
            throw EOverflow();
        // This one does not come from the program's own exception classes, so the test also covers
        // a plain standard exception.
        if (key == '?')
            throw std::runtime_error("Stop!");
    }
    // Created by the member initialiser, which runs before the constructor body puts it in the
    // layout. The layout makes the form its parent, so the form deletes it.
    TKeyEdit* edit = new TKeyEdit;
    std::string keys;
};

// Two entry fields in a window, the second holding "25 m": where the focus
// comes from decides what the second one selects.
struct TwoKeyEdits {
    // Owns both fields once the layout has taken them in; the pointers below must not be deleted.
    QWidget window;
    TKeyEdit* first = new TKeyEdit;
    TKeyEdit* second = new TKeyEdit;
    TwoKeyEdits()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        second->setText(QStringLiteral("25 m"));
    }
    // Shows the window and waits until it is active; false if it never is.
    bool ShowActive()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Activation is requested only once the window is on screen. Without an active window the
        // fields would get no keyboard focus, and the focus tests would have nothing to observe.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. The class needs the moc output
// included at the end of the file, because Q_OBJECT sits in a source file.
class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void titleRule_data();
    void titleRule();
    void boxTextRule_data();
    void boxTextRule();
    void titleOfThisProgram();
    void qtOwnWindowsKeepTheDesktopFont();
    void handlerExceptionShowsOneBoxAndTheWindowGoesOn_data();
    void handlerExceptionShowsOneBoxAndTheWindowGoesOn();
    void keyEditReportsCharactersBeforeTheFieldHandlesThem();
    void keyEditSelectsOnKeyboardFocusButNotOnClick();
    void keyEditTakesInputMethodTextAsTypedKeys();
    void arrowsCheckTheNextRadioAndLeaveTheFocusToItsHandler_data();
    void arrowsCheckTheNextRadioAndLeaveTheFocusToItsHandler();
    void pictureIsDrawnAtNaturalSizeAndReportsClicks();
    void shapeReportsPointerMoves();
    void separatorsFollowTheLocaleWhenAChangeIsAnnounced_data();
    void separatorsFollowTheLocaleWhenAChangeIsAnnounced();
};

// The rows fix the rule: drop everything up to the last slash, drop the last extension, keep the
// first character and lower-case the rest. "a/Mi.Calculadora.exe" becomes "Mi.Calculadora" and
// then "Mi.calculadora", with the inner dot kept.
void TestApplication::titleRule_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("folder and extension dropped") << "/usr/bin/FERQUIL.EXE" << "Ferquil";
    QTest::newRow("first letter kept as it is") << "/opt/ferquil" << "ferquil";
    QTest::newRow("mixed case") << "bin/ProyectoFerquil" << "Proyectoferquil";
    QTest::newRow("only the last extension") << "a/Mi.Calculadora.exe" << "Mi.calculadora";
    QTest::newRow("non-ASCII letters") << "/x/ÁRBOL" << "Árbol";
    QTest::newRow("digits and signs") << "t/X1-Y2" << "X1-y2";
    QTest::newRow("one letter") << "q" << "q";
}

void TestApplication::titleRule()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromProgramPath(path), title);
}

// A full stop is added when the last character has a higher code than the full stop itself, 0x2E.
// So '/' (0x2F) and '1' (0x31) get one, while '!' (0x21) and ')' (0x29) do not. An empty message
// stays empty.
void TestApplication::boxTextRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation sorts before") << "Stop!" << "Stop!";
    QTest::newRow("digit") << "x1" << "x1.";
    QTest::newRow("closing bracket sorts before") << "(a)" << "(a)";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("non-ASCII letter") << "Sección" << "Sección.";
}

void TestApplication::boxTextRule()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ExceptionBoxText(message), text);
}

void TestApplication::titleOfThisProgram()
{
    // The expected title is the name of this test's executable, which is already in lower case;
    // renaming the build target changes it.
    QCOMPARE(Application->Title(), QStringLiteral("tst_application"));
}

void TestApplication::qtOwnWindowsKeepTheDesktopFont()
{
    // The windows' controls start from the face they are designed in; the
    // error box, menus and tooltips are Qt's and look as on the desktop.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Without this difference the comparisons below would prove nothing, as a window that took the
    // application's font would pass too.
    QVERIFY(QApplication::font().family() != desktop.family());
    QMessageBox box;
    QMenu menu;
    // Qt polishes a widget before it is first shown. These two are not shown, so it is asked for
    // here, to read the fonts a user would see.
    box.ensurePolished();
    menu.ensurePolished();
    const QList<std::pair<const char*, QFont>> windows = {
        {"error box", box.font()}, {"menu", menu.font()}, {"tooltip", QToolTip::font()}};
    for (const auto& [window, font] : windows) {
        // The window's name is the failure message, as the line alone would not tell which of the
        // three was wrong.
        QVERIFY2(font.family() == desktop.family(), window);
        QVERIFY2(font.pointSizeF() == desktop.pointSizeF(), window);
    }
}

// The two keys are the ones on which KeyForm throws. The first message gains a full stop on its
// way to the box; the second ends in '!' and stays as it is.
void TestApplication::handlerExceptionShowsOneBoxAndTheWindowGoesOn_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("program failure") << '!' << "Floating point overflow.";
    QTest::newRow("standard exception") << '?' << "Stop!";
}

void TestApplication::handlerExceptionShowsOneBoxAndTheWindowGoesOn()
{
    QFETCH(char, key);
    QFETCH(QString, text);
    KeyForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.edit->setFocus();

    // Must exist before the key is sent, because the box opens while keyClick is still running.
    ModalBoxReader reader;
    QTest::keyClick(form.edit, key);
    QVERIFY(reader.seen().has_value());
    QCOMPARE(reader.seen()->text, text);
    QCOMPARE(reader.seen()->caption, Application->Title());
    QCOMPARE(reader.seen()->icon, QMessageBox::Critical);
    QCOMPARE(reader.seen()->buttons, 1);

    // The loop went on: the next key reaches the handler and the field.
    QTest::keyClick(form.edit, 'a');
    QCOMPARE(form.keys, (std::string{key, 'a'}));
    // The field holds the failing key as well: the exception in the handler did not keep the
    // character from being entered.
    QCOMPARE(form.edit->text(), QString(QLatin1Char(key)) + QLatin1Char('a'));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestApplication::keyEditReportsCharactersBeforeTheFieldHandlesThem()
{
    TKeyEdit edit;
    QString textWhenReported;
    std::string keys;
    connect(&edit, &TKeyEdit::keyPress, &edit, [&](char key) {
        keys += key;
        textWhenReported = edit.text();
    });
    edit.show();
    QTest::keyClicks(&edit, "2.5");
    // Checked before further keys overwrite it. The last report was for '5', and the field then
    // held only "2.", so the report comes before the insertion.
    QCOMPARE(textWhenReported, QStringLiteral("2."));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    QTest::keyClick(&edit, Qt::Key_Escape);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Left);  // no character: not reported
    // Return and Enter are both reported as '\r', Escape as 0x1B and Backspace as '\b'.
    QCOMPARE(keys, std::string("2.5\r\r\x1b\b"));
    // Backspace was reported and still did its work, taking the '5' off "2.5".
    QCOMPARE(edit.text(), QStringLiteral("2."));
}

void TestApplication::keyEditSelectsOnKeyboardFocusButNotOnClick()
{
    TwoKeyEdits fields;
    QVERIFY(fields.ShowActive());
    TKeyEdit* first = fields.first;
    TKeyEdit* second = fields.second;

    // Three ways into the second field are tried in turn: the Tab key, a focus set by code and a
    // mouse click. Only the first two may select the text.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    // Retried because the selection is queued and may come after the focus itself.
    QTRY_COMPARE(second->selectedText(), QStringLiteral("25 m"));

    // Taking the focus away clears the selection of a line edit, so the next check sees a new one
    // and not what Tab left behind.
    first->setFocus(Qt::OtherFocusReason);
    second->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(second->selectedText(), QStringLiteral("25 m"));

    first->setFocus();
    // The point lies inside the field, 3 pixels from its left edge and halfway down.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(3, second->height() / 2));
    QTRY_VERIFY(second->hasFocus());
    QVERIFY(!second->hasSelectedText());
}

// A browser's, a phone's keyboard or another input method commits text
// instead of sending keys: it is reported as typed keys are, and replaces
// the value the focus selects even when it comes before the selection.
void TestApplication::keyEditTakesInputMethodTextAsTypedKeys()
{
    TwoKeyEdits fields;
    TKeyEdit* first = fields.first;
    TKeyEdit* second = fields.second;
    std::string keys;
    connect(second, &TKeyEdit::keyPress, second, [&](char key) { keys += key; });
    QVERIFY(fields.ShowActive());

    first->setFocus();
    // This queues the selection of "25 m". No events are processed before the commit is sent, so
    // the commit arrives first, which is the order under test.
    second->setFocus(Qt::TabFocusReason);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1.5"));
    QApplication::sendEvent(second, &commit);
    QCOMPARE(second->text(), QStringLiteral("1.5"));
    // The commit is one event, but it is reported one character at a time.
    QCOMPARE(keys, std::string("1.5"));
    QTest::qWait(50);  // the queued selection, had it waited, comes now
    // A selection arriving late would mark the new "1.5", and the next character typed would wipe
    // it out.
    QVERIFY(!second->hasSelectedText());
}

void TestApplication::arrowsCheckTheNextRadioAndLeaveTheFocusToItsHandler_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("checked");
    // The values carry explicit types because Qt Test requires each one to match its column
    // exactly; a bare Qt::Key_Down is an enumerator, not an int.
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 2;
    // With ids 0 to 2 the arrows wrap round: Down from 2 gives 0, and Up from 0 gives 2.
    QTest::newRow("Down past the last") << 2 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Up before the first") << 0 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 2;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 1;
    // Qt can set the keypad modifier on ordinary arrow keys too, as it does on macOS, so it must
    // not stop them from working.
    QTest::newRow("keypad Down") << 0 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
}

void TestApplication::arrowsCheckTheNextRadioAndLeaveTheFocusToItsHandler()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, checked);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* group = new QButtonGroup(&window);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QStringLiteral("Modo %1").arg(i + 1));
        layout->addWidget(button);
        // The id equals the position, which lets checkedId be compared with the row's number.
        group->addButton(button, i);
    }
    // As the mode handler does: a newly checked button sends the focus on.
    auto* next = new QLineEdit;
    layout->addWidget(next);
    for (QAbstractButton* button : group->buttons())
        connect(button, &QAbstractButton::toggled, next, [next](bool on) {
            // One arrow key toggles two buttons, the old one off and the new one on; only the
            // latter may move the focus.
            if (on)
                next->setFocus(Qt::OtherFocusReason);
        });
    new TRadioArrows(group);
    // The handlers are already connected, so this first check also sends the focus to the line
    // edit.
    group->button(from)->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Brings the focus back to the radio button after the initial check; otherwise the final check
    // on the line edit would hold before any arrow was pressed.
    group->button(from)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(group->button(from)->hasFocus());

    QTest::keyClick(group->button(from), Qt::Key(key), modifiers);
    QCOMPARE(group->checkedId(), checked);
    // The focus must stay where the toggled handler put it and not follow the arrow to the newly
    // checked button.
    QVERIFY(next->hasFocus());
}

void TestApplication::pictureIsDrawnAtNaturalSizeAndReportsClicks()
{
    QWidget window;
    window.resize(120, 120);
    auto* picture = new TPicture(&window);
    // Larger than the image and away from the window's corner, so that scaling, centring or window
    // coordinates would each give a different result.
    picture->setGeometry(10, 10, 60, 60);
    // A test image: red 20 x 10, so stretching or centring would show.
    QPixmap red(20, 10);
    red.fill(Qt::red);
    // PNG is lossless, so the exact comparisons with red hold after loading.
    const QString path = QDir::temp().filePath(QStringLiteral("ferquil-picture-test.png"));
    QVERIFY(red.save(path));
    picture->setSource(path);
    QSignalSpy clicks(picture, &TPicture::clicked);
    QSignalSpy moves(picture, &TPicture::mouseMove);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage drawn = picture->grab().toImage();
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::red));
    // (19, 9) is the last pixel of a 20 x 10 image drawn from the corner; the two points checked
    // next lie one pixel beyond it, to the right and below.
    QCOMPARE(drawn.pixelColor(19, 9), QColor(Qt::red));
    QVERIFY(drawn.pixelColor(20, 9) != QColor(Qt::red));
    QVERIFY(drawn.pixelColor(19, 10) != QColor(Qt::red));
    QCOMPARE(picture->pixmap().size(), QSize(20, 10));

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseMove(picture, QPoint(7, 8));
    QTRY_VERIFY(!moves.isEmpty());
    // In the picture's own coordinates; in the window's the same point would be (17, 18). The last
    // report is taken because there may be several.
    QCOMPARE(moves.last().at(0).toPoint(), QPoint(7, 8));
    QFile::remove(path);
}

void TestApplication::shapeReportsPointerMoves()
{
    QWidget window;
    window.resize(100, 100);
    auto* shape = new TShape(&window);
    shape->setGeometry(0, 0, 50, 30);
    shape->setBrushColor(Qt::blue);
    shape->setPenWidth(2);
    QSignalSpy moves(shape, &TShape::mouseMove);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage drawn = shape->grab().toImage();
    // A pen of 2 covers pixels 0 and 1 on the left and top, and in a 50 x 30 shape 48 and 49 on
    // the right and 28 and 29 at the bottom. (1, 1) and (48, 28) are thus the border's innermost
    // corners, and (2, 2) is the first filled pixel. No pen colour is set, so black is the
    // default.
    QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(48, 28), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(2, 2), QColor(Qt::blue));

    QTest::mouseMove(shape, QPoint(20, 10));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toPoint(), QPoint(20, 10));
}

void TestApplication::separatorsFollowTheLocaleWhenAChangeIsAnnounced_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << "," << ".";
    QTest::newRow("es_MX") << QByteArray("es_MX.UTF-8") << "." << ",";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << "." << ",";
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << "." << ",";
    QTest::newRow("C") << QByteArray("C") << "." << ",";
    QTest::newRow("none") << QByteArray() << "." << ",";
    // This separator and the narrow space below take three bytes each in UTF-8, so a separator
    // cannot be treated as a single byte.
    QTest::newRow("de_CH groups with a right single quote")
        << QByteArray("de_CH.UTF-8") << "." << QString(QChar(0x2019));
    QTest::newRow("fr_FR groups with a narrow no-break space")
        << QByteArray("fr_FR.UTF-8") << "," << QString(QChar(0x202F));
}

void TestApplication::separatorsFollowTheLocaleWhenAChangeIsAnnounced()
{
    // Comes before the environment is touched, so a skipped row leaves nothing to restore.
    if (!TestsCanChangeTheLocale)
        QSKIP(LocaleIsFixedHere);
    QFETCH(QByteArray, lang);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    qputenv("LANG", lang);
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers at once and does not take ownership, so the new separators can be read on
    // the next line and the same event can be sent again below.
    QApplication::sendEvent(Application, &change);
    QCOMPARE(text(Application->FormatSettings().DecimalSeparator), decimal);
    QCOMPARE(text(Application->FormatSettings().ThousandSeparator), thousands);
    // The variable and the application's separators outlive the row, so both are set back to the
    // "C" locale for whatever runs next.
    qputenv("LANG", "C");
    QApplication::sendEvent(Application, &change);
}

// Written out because the tests need a TApplication, which QTEST_MAIN would not create. It has to
// exist before any widget does.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
