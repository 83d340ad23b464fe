// The result on the clipboard: Ctrl+C wherever no selected text claims it,
// "Copiar" in the result's context menu, and nothing at all while no result
// is on show.
#include "tests/ui/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// What the clipboard held before: a copy that should not happen leaves it.
const QString Earlier = QStringLiteral("texto anterior");

QString Clipboard()
{
    return QApplication::clipboard()->text();
}

void CalculateTypicalResult()
{
    EnterValue("25");
    EnterValue("1.5");
    QCOMPARE(FormLeyOhm->LabelResultado->text(), "0,30 Ohms");
}

void CopyWithKeys()
{
    Press(Qt::Key_C, Qt::ControlModifier);
}

enum class MenuChoice { NoMenu, Disabled, Chosen };

// A right-click where the result is written, delivered through the window
// as the desktop delivers it, then a click on the menu's one entry.
void CopyWithMenu(MenuChoice& choice)
{
    choice = MenuChoice::NoMenu;
    QLabel* label = FormLeyOhm->LabelResultado;
    const QPoint onTheText = label->pos() + QPoint(3, label->height() / 2);
    QTest::mouseClick(FormLeyOhm->windowHandle(), Qt::RightButton, Qt::NoModifier, onTheText);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.front()->text(), "Copiar");
    choice = actions.front()->isEnabled() ? MenuChoice::Chosen : MenuChoice::Disabled;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(actions.front()).center());
    // A disabled entry leaves the menu open; Escape closes it as it would.
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
}

} // namespace

class TestCopy : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        AnnounceLocale("es_ES.UTF-8");
        CreateWindows();
        QApplication::clipboard()->setText(Earlier);
    }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void keysCopyTheResultWhereverNothingIsSelected_data();
    void keysCopyTheResultWhereverNothingIsSelected();
    void keysInAFieldWithASelectionCopyTheSelection_data();
    void keysInAFieldWithASelectionCopyTheSelection();
    void menuCopiesTheResult();
    void nothingIsCopiedWithNoResultOnShow_data();
    void nothingIsCopiedWithNoResultOnShow();
    void copyingChangesNothingInTheWindow();
};

void TestCopy::keysCopyTheResultWhereverNothingIsSelected_data()
{
    QTest::addColumn<QString>("control");
    // Where the calculation leaves the focus, and each field clicked into
    // (a click places the caret and selects nothing).
    QTest::newRow("Nuevos Datos") << "BNuevosDatos";
    QTest::newRow("first field, clicked") << "Edit1";
    QTest::newRow("second field, clicked") << "Edit2";
    QTest::newRow("material box, clicked") << "ComboBox1";
    QTest::newRow("Salir, by Tab") << "BSalir";
}

void TestCopy::keysCopyTheResultWhereverNothingIsSelected()
{
    QFETCH(QString, control);
    CalculateTypicalResult();
    auto* target = FormLeyOhm->findChild<QWidget*>(control);
    QVERIFY(target);
    if (auto* box = qobject_cast<QComboBox*>(target))
        Click(box->lineEdit());
    else if (qobject_cast<QLineEdit*>(target))
        Click(target);
    for (int tabs = 0; Focused() != target && tabs < 20; ++tabs)
        Press(Qt::Key_Tab);
    QVERIFY(Focused() == target || Focused()->parent() == target);
    if (auto* field = qobject_cast<QLineEdit*>(Focused()))
        QVERIFY(!field->hasSelectedText());

    CopyWithKeys();
    QCOMPARE(Clipboard(), "0,30 Ohms");
}

void TestCopy::keysInAFieldWithASelectionCopyTheSelection_data()
{
    QTest::addColumn<bool>("withResult");
    QTest::newRow("result on show") << true;
    QTest::newRow("no result yet") << false;
}

void TestCopy::keysInAFieldWithASelectionCopyTheSelection()
{
    QFETCH(bool, withResult);
    const TFormLeyOhm* f = FormLeyOhm;
    if (withResult) {
        CalculateTypicalResult();
        // Back into the first field from the keyboard: its text is selected.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        EnterValue("25");
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(Focused(), f->Edit1);
    QCOMPARE(f->Edit1->selectedText(), "25 m");

    CopyWithKeys();
    QCOMPARE(Clipboard(), "25 m");

    // Part of the text, selected with the keys.
    Press(Qt::Key_End);
    Press(Qt::Key_Left, Qt::ShiftModifier);
    CopyWithKeys();
    QCOMPARE(Clipboard(), "m");
}

void TestCopy::menuCopiesTheResult()
{
    CalculateTypicalResult();
    MenuChoice choice;
    CopyWithMenu(choice);
    QCOMPARE(choice, MenuChoice::Chosen);
    QCOMPARE(Clipboard(), "0,30 Ohms");
}

void TestCopy::nothingIsCopiedWithNoResultOnShow_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("before the first result") << "start";
    QTest::newRow("after the first value") << "first";
    QTest::newRow("after Nuevos Datos") << "new";
    QTest::newRow("after a mode change") << "mode";
}

void TestCopy::nothingIsCopiedWithNoResultOnShow()
{
    QFETCH(QString, moment);
    const TFormLeyOhm* f = FormLeyOhm;
    if (moment == "first") {
        EnterValue("25");
    } else if (moment == "new") {
        CalculateTypicalResult();
        Press(Qt::Key_Return);
    } else if (moment == "mode") {
        CalculateTypicalResult();
        Click(f->RadioButton2);
    }
    QVERIFY(f->LabelResultado->text() != "0,30 Ohms");
    const QList<QWidget*> places = {f->Edit1, f->Edit2, f->BNuevosDatos};
    for (QWidget* place : places) {
        place->setFocus(Qt::MouseFocusReason);
        CopyWithKeys();
        QCOMPARE(Clipboard(), Earlier);
    }
    // The empty result leaves nothing to click on; the "[]" shown before the
    // first result offers the entry, disabled.
    MenuChoice choice;
    CopyWithMenu(choice);
    QVERIFY(choice != MenuChoice::Chosen);
    QCOMPARE(Clipboard(), Earlier);
}

void TestCopy::copyingChangesNothingInTheWindow()
{
    CalculateTypicalResult();
    const Screen before = Look();
    CopyWithKeys();
    QCOMPARE(Look(), before);
    MenuChoice choice;
    CopyWithMenu(choice);
    QCOMPARE(choice, MenuChoice::Chosen);
    QCOMPARE(Look(), before);
    QVERIFY(FormLeyOhm->LabelResultado->toolTip().isEmpty());
    QCOMPARE(FormLeyOhm->LabelResultado->focusPolicy(), Qt::NoFocus);
    // The keys keep their meaning: Enter on Nuevos Datos still starts over.
    Press(Qt::Key_Return);
    QCOMPARE(Look(), (Screen{"", "", "", "0%", 0, FormLeyOhm->Edit1}));
}

std::unique_ptr<QObject> MakeCopyTest()
{
    return std::make_unique<TestCopy>();
}

#include "tst_copy.moc"
