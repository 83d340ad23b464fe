// What a screen reader is told, in the order it is told: the news the
// window sends to the accessibility layer, caught as the desktop's bridge
// would catch it. A reader takes caret or selection news for a field as a
// sign that the field already has the focus and then passes over the focus
// news itself; and what an action did reaches the reader with the control
// the focus moves to, or in a notification nothing draws.
#include "tests/ui/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
// The offscreen platform's accessibility is off until a test turns it on,
// as an assistive technology connecting would.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct News {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;  // as the reader finds it when the news arrives
};

std::vector<News> heard;

void Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    News news{event->type(), event->object(), QAccessible::NoRole, {}, {}};
    if (iface) {
        news.role = iface->role();
        news.name = iface->text(QAccessible::Name);
        news.description = iface->text(QAccessible::Description);
    }
    heard.push_back(news);
}

bool IsTextNews(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return true;
    default:
        return false;
    }
}

QString Describe(const News& news)
{
    const QString who = news.object ? news.object->objectName() : QStringLiteral("?");
    return QStringLiteral("%1 on %2").arg(int(news.type), 0, 16).arg(who);
}

// The steps of the test's actions, each done from the keyboard.
enum class Action { Start, FirstValue, SecondValue, NewData, ModeByArrow, MaterialByArrow, RefusedValue };

void Do(Action action)
{
    switch (action) {
    case Action::Start:
        break;
    case Action::FirstValue:
        EnterValue("25");
        break;
    case Action::SecondValue:
        EnterValue("1.5");
        break;
    case Action::NewData:
        Press(Qt::Key_Return);
        break;
    case Action::ModeByArrow:
    case Action::MaterialByArrow:
        Press(Qt::Key_Down);
        break;
    case Action::RefusedValue:
        EnterValue("abc");
        break;
    }
}

// Brings the window to where the action starts: a calculation done, so every
// field holds text, and the focus where the action needs it.
void Prepare(Action action)
{
    TFormLeyOhm* f = FormLeyOhm;
    switch (action) {
    case Action::Start:
    case Action::FirstValue:
        break;
    case Action::SecondValue:
        EnterValue("25");
        break;
    case Action::NewData:
    case Action::RefusedValue:
        EnterValue("25");
        EnterValue("1.5");
        if (action == Action::RefusedValue)
            Press(Qt::Key_Tab, Qt::ShiftModifier);  // back to Edit2, "1,5 mm2"
        break;
    case Action::ModeByArrow:
        EnterValue("25");
        EnterValue("1.5");
        while (Focused() != f->RadioButton1)
            Press(Qt::Key_Tab);
        break;
    case Action::MaterialByArrow:
        EnterValue("25");
        EnterValue("1.5");
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Press(Qt::Key_Tab, Qt::ShiftModifier);  // Edit1 → ComboBox1
        break;
    }
    QTest::qWait(50);
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestReaderNews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        previous_ = QAccessible::installUpdateHandler(Hear);
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform_);
        platform_->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void cleanupTestCase()
    {
        QAccessible::installUpdateHandler(previous_);
        platform_->setActive(false);
    }
    void init()
    {
        CreateWindows();
        heard.clear();
    }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void focusNewsComesFirst_data();
    void focusNewsComesFirst();
    void whatAnActionDidIsToldWithNothingShown_data();
    void whatAnActionDidIsToldWithNothingShown();
    void announcementLastsWhileTheFocusStays();

private:
    QAccessible::UpdateHandler previous_ = nullptr;
    QPlatformAccessibility* platform_ = nullptr;
};

void TestReaderNews::focusNewsComesFirst_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Enter in the first field") << Action::FirstValue << "Edit2" << "";
    QTest::newRow("Enter on Nuevos Datos, fields full") << Action::NewData << "Edit1" << "";
    QTest::newRow("arrow to another mode, fields full") << Action::ModeByArrow << "Edit1" << "";
    QTest::newRow("arrow to another material, fields full") << Action::MaterialByArrow << "Edit1" << "25 m";
}

void TestReaderNews::focusNewsComesFirst()
{
    QFETCH(Action, action);
    QFETCH(QString, focus);
    QFETCH(QString, selected);
    Prepare(action);
    heard.clear();
    Do(action);
    QTRY_COMPARE(Focused()->objectName(), focus);
    QTest::qWait(50);  // whatever the field does once the focus has landed

    auto* field = FormLeyOhm->findChild<QLineEdit*>(focus);
    QVERIFY(field);
    const auto focusNews = std::find_if(heard.begin(), heard.end(), [&](const News& news) {
        return news.type == QAccessible::Focus && news.object == field;
    });
    QVERIFY2(focusNews != heard.end(), "no focus news for the field");
    for (auto news = heard.begin(); news != focusNews; ++news)
        QVERIFY2(!(news->object == field && IsTextNews(news->type)),
                 qPrintable(Describe(*news) + QLatin1String(" before the focus news")));
    // The user still sees the whole text selected where there is text.
    QCOMPARE(field->selectedText(), selected);
}

void TestReaderNews::whatAnActionDidIsToldWithNothingShown_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("told");
    QTest::newRow("the result") << Action::SecondValue << "BNuevosDatos" << "Resistencia: 0,30 Ohms";
    QTest::newRow("another mode") << Action::ModeByArrow << "Edit1" << QString::fromUtf8("Resistencia y Sección");
    QTest::newRow("another material") << Action::MaterialByArrow << "Edit1"
                                      << "Bronce: resistividad 0,02, conductividad 50,00";
    // The focus stays in the emptied field.
    QTest::newRow("a refused value") << Action::RefusedValue << "Edit2" << QString::fromUtf8("Valor no válido");
}

void TestReaderNews::whatAnActionDidIsToldWithNothingShown()
{
    QFETCH(Action, action);
    QFETCH(QString, focus);
    QFETCH(QString, told);
    Prepare(action);
    const QList<QWidget*> shownBefore = FormLeyOhm->findChildren<QWidget*>();
    QList<bool> visibleBefore;
    QStringList textsBefore;
    for (QWidget* w : shownBefore) {
        visibleBefore << w->isVisible();
        textsBefore << w->property("text").toString();
    }
    heard.clear();
    Do(action);
    QTRY_COMPARE(Focused()->objectName(), focus);

    // Told with the focus news of the control the focus moved to, or, where
    // the focus stayed, by a notification.
    const bool withFocus = std::any_of(heard.begin(), heard.end(), [&](const News& news) {
        return news.type == QAccessible::Focus && news.object == Focused() && news.description == told;
    });
    const bool notified = std::any_of(heard.begin(), heard.end(), [&](const News& news) {
        return news.type == QAccessible::ObjectShow && news.role == QAccessible::Notification && news.name == told;
    });
    QVERIFY2(withFocus || notified, qPrintable(told));

    // Nothing new is drawn: no widget appeared, and no text newly shows the
    // words (a mode's own button has always shown its name).
    const QList<QWidget*> shownAfter = FormLeyOhm->findChildren<QWidget*>();
    QCOMPARE(shownAfter, shownBefore);
    for (qsizetype i = 0; i < shownAfter.size(); ++i) {
        const bool formula = shownAfter[i]->objectName().startsWith(QLatin1String("Formula"));
        if (!formula)  // a new mode shows its own formula
            QVERIFY2(shownAfter[i]->isVisible() == visibleBefore[i], qPrintable(shownAfter[i]->objectName()));
        const QString text = shownAfter[i]->property("text").toString();
        QVERIFY2(!text.contains(told) || textsBefore[i].contains(told), qPrintable(shownAfter[i]->objectName()));
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void TestReaderNews::announcementLastsWhileTheFocusStays()
{
    TFormLeyOhm* f = FormLeyOhm;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f->BNuevosDatos);
    const QString ownDescription = button->text(QAccessible::Description);
    EnterValue("25");
    EnterValue("1.5");
    QCOMPARE(Focused(), f->BNuevosDatos);
    // Asked again while the focus stays, the reader hears the result too.
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Resistencia: 0,30 Ohms"));
    Press(Qt::Key_Tab);
    QTRY_COMPARE(button->text(QAccessible::Description), ownDescription);
    // Back on the button, the result is no news any more.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Focused(), f->BNuevosDatos);
    QCOMPARE(button->text(QAccessible::Description), ownDescription);
}

std::unique_ptr<QObject> MakeReaderNewsTest()
{
    return std::make_unique<TestReaderNews>();
}

#include "tst_readernews.moc"
