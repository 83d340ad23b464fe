// Many thousands of random user actions from a fixed seed; after each one the
// window must still be consistent with itself.
#include "tests/ui/WindowFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <array>
#include <memory>
#include <random>

namespace {

constexpr int Actions = 60000;
// With the seed fixed, a failing action number can be reached again, provided the standard library
// is the same: the engine's output is standardized, but how uniform_int_distribution maps it to a
// range is not.
constexpr unsigned Seed = 20260315;

struct ModeTexts {
    QString label1, label2, label3, resultUnit;
};

// Row i belongs to the i-th radio button and formula picture, since check() indexes all three with
// the same number. The unit's leading space is part of the match: a result must end in " m", not
// merely "m".
const std::array<ModeTexts, 3>& ModeTable()
{
    static const std::array<ModeTexts, 3> table = {{
        {"Longitud(L) [m]:", QString::fromUtf8("Sección(S) [mm2]:"), "Resistencia(R) [Ohms]:", " Ohms"},
        {"Resistencia(R) [Ohms]:", QString::fromUtf8("Sección(S) [mm2]:"), "Longitud(L) [m]:", " m"},
        {"Longitud(L) [m]:", "Resistencia(R) [Ohms]:", QString::fromUtf8("Sección(S) [mm2]:"), " mm2"},
    }};
    return table;
}

// Closes every error box as soon as it opens and keeps what it said.
class BoxCloser : public QObject {
public:
    BoxCloser()
    {
        // A timer can still fire while a modal box runs its own event loop, so a box is closed
        // even when the test's own call is waiting behind it.
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The text is taken before the click, which ends the box. An Ok button is required
                // here: button() returns null for a box without one.
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (modal) {
                // This wording matches neither message check() accepts, so any other modal window
                // fails the run at the next check.
                texts << QStringLiteral("unexpected window: ") + modal->windowTitle();
                modal->close();
            }
        });
        poll_.start(1);
    }
    QStringList texts;

private:
    QTimer poll_;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup() even after QFAIL has left the test early, so the windows are taken
    // down on either outcome.
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindows(); }
    void randomActionsKeepTheWindowConsistent();

private:
    QString check(bool modeEverChosen, const BoxCloser& boxes) const;
};

// Returns an empty string when everything agrees, otherwise a description of the first
// disagreement found. The order matters: the checked mode is proved to be 0 to 2 before it indexes
// the formulas and the table.
QString TestMonkey::check(bool modeEverChosen, const BoxCloser& boxes) const
{
    const TFormLeyOhm* f = FormLeyOhm;
    if (!f->isVisible())
        return "the window closed";

    const int position = f->ProgressBar1->value();
    const QString bar = f->LabelBar->text();
    const bool progressAgrees = (position == 0 && (bar == "0%" || bar == "[]")) || (position == 1 && bar == "50%")
        || (position == 2 && bar == "100%");
    if (!progressAgrees)
        return QStringLiteral("progress %1 with \"%2\"").arg(position).arg(bar);

    const std::array<const QRadioButton*, 3> buttons = {f->RadioButton1, f->RadioButton2, f->RadioButton3};
    const std::array<const TPicture*, 3> formulas = {f->Formula1, f->Formula2, f->Formula3};
    int checked = -1;
    int visible = 0;
    for (int i = 0; i < 3; ++i) {
        // A second checked button turns the index into 99 and a third leaves it there, so "none"
        // (-1) and "several" (99) both fail the range test below.
        if (buttons[i]->isChecked())
            checked = checked == -1 ? i : 99;
        visible += formulas[i]->isVisible();
    }
    if (checked < 0 || checked > 2)
        return "not exactly one mode checked";
    if (visible != 1 || !formulas[checked]->isVisible())
        return QStringLiteral("mode %1 with %2 formula pictures").arg(checked + 1).arg(visible);

    const ModeTexts& mode = ModeTable()[checked];
    // Until a mode change has been seen, the third label may still carry the form's initial text,
    // "[Ohms.]" with a dot. After the first change only the table's text passes.
    const bool designTexts = !modeEverChosen && checked == 0 && f->Label3->text() == "Resistencia(R) [Ohms.]:";
    if (f->Label1->text() != mode.label1 || f->Label2->text() != mode.label2
        || (f->Label3->text() != mode.label3 && !designTexts))
        return QStringLiteral("labels \"%1\" \"%2\" \"%3\" in mode %4")
            .arg(f->Label1->text(), f->Label2->text(), f->Label3->text())
            .arg(checked + 1);

    const QString result = f->LabelResultado->text();
    // "[]" and an empty label both count as no result yet, whatever the mode.
    if (result != "[]" && !result.isEmpty() && !result.endsWith(mode.resultUnit))
        return QStringLiteral("result \"%1\" in mode %2").arg(result).arg(checked + 1);

    // The list is never emptied during the run, so a box's text is tested from the action that
    // raised it onwards.
    for (const QString& text : boxes.texts)
        if (text != "Floating point overflow." && text != "Invalid floating point operation.")
            return QStringLiteral("box \"%1\"").arg(text);
    return QString();
}

void TestMonkey::randomActionsKeepTheWindowConsistent()
{
    TFormLeyOhm* f = FormLeyOhm;
    BoxCloser boxes;
    std::mt19937 random(Seed);
    // Gives 0 to n - 1, so n must be at least 1.
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Forty of the 55 characters are digits, so most keystrokes build numbers while the rest bring
    // in separators, signs, exponents and letters.
    const QString typed = QStringLiteral("0123456789012345678901234567890123456789..,eE+-+INFNAxc");
    const QStringList materials = {"Cobre",  "Bronce",  "Oro",   "Aluminio",
                                   "Hierro", QString::fromUtf8("Estaño"), "Platino", "Plomo",
                                   QString::fromUtf8("Constantán")};
    const std::array<QWidget*, 3> modeButtons = {f->RadioButton1, f->RadioButton2, f->RadioButton3};
    bool modeEverChosen = false;
    int results = 0;

    for (int action = 0; action < Actions; ++action) {
        const int checkedBefore = f->RadioButton1->isChecked() ? 0 : f->RadioButton2->isChecked() ? 1 : 2;
        // The limits below are cumulative percentages: a kind of 12 to 54 types one character, 43
        // actions in 100, while only 93 picks a material.
        const int kind = pick(100);
        QString what;
        if (kind < 8) {
            // A whole value at once, as if pasted: reaches the failures too.
            static const QStringList values = {"+INF", "1e300", "1e-300", "25", "1.5", "0", "-2", "1e999"};
            // The extremes matter in pairs too: 1e300 divided by 1e-300 is beyond the range of a
            // double, as 1e999 is by itself.
            const QString value = values.at(pick(values.size()));
            what = "type " + value;
            QTest::keyClicks(Focused(), value);
        } else if (kind < 12) {
            what = "Ctrl+A";
            Press(Qt::Key_A, Qt::ControlModifier);
        } else if (kind < 55) {
            const QChar c = typed.at(pick(typed.size()));
            what = QStringLiteral("type '%1'").arg(c);
            QTest::keyClicks(Focused(), QString(c));
        } else if (kind < 63) {
            what = "Backspace";
            Press(Qt::Key_Backspace);
        } else if (kind < 78) {
            // Enter on the exit button would end the program.
            what = "Enter";
            Press(Focused() == f->BSalir ? Qt::Key_Tab : Qt::Key_Return);
        } else if (kind < 83) {
            what = "Tab";
            Press(Qt::Key_Tab);
        } else if (kind < 86) {
            what = "Shift+Tab";
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (kind < 89) {
            what = "arrow";
            if (Focused() != f->BSalir)
                Press(pick(2) ? Qt::Key_Down : Qt::Key_Up);
        } else if (kind < 93) {
            const int mode = pick(3);
            what = QStringLiteral("mode %1").arg(mode + 1);
            Click(modeButtons[mode]);
        } else if (kind < 94) {
            const QString material = materials.at(pick(materials.size()));
            what = "pick " + material;
            PickMaterialWithKeys(material);
        } else if (kind < 96) {
            what = "type in the material box";
            Click(f->ComboBox1->lineEdit());
            QTest::keyClicks(Focused(), QString(typed.at(pick(typed.size()))));
        } else if (kind < 98) {
            what = "Nuevos Datos";
            Click(f->BNuevosDatos);
        } else {
            what = "click a field";
            Click(pick(2) ? f->Edit1 : f->Edit2);
        }
        if (QApplication::activeWindow() != f)
            ReturnToMainWindow();  // after an error box
        const int checkedAfter = f->RadioButton1->isChecked() ? 0 : f->RadioButton2->isChecked() ? 1 : 2;
        // Must be settled before check(), which stops accepting the initial label once it is true.
        // Clicking the mode already checked changes nothing and leaves it false.
        modeEverChosen = modeEverChosen || checkedAfter != checkedBefore;
        // Counts actions that end with the progress at 2, not separate calculations: one result
        // left standing for five actions adds five.
        results += f->ProgressBar1->value() == 2;

        const QString fault = check(modeEverChosen, boxes);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after action %1 (%2): %3").arg(action).arg(what, fault)));
    }
    // The run reached every part of the workflow.
    QVERIFY(modeEverChosen);
    // Without these checks a run that never completed a calculation or met an error box would pass
    // while testing little.
    QVERIFY(results > 0);
    QVERIFY(!boxes.texts.isEmpty());
    qInfo("%d actions, %lld error boxes", Actions, static_cast<long long>(boxes.texts.size()));
}

std::unique_ptr<QObject> MakeMonkeyTest()
{
    return std::make_unique<TestMonkey>();
}

#include "tst_monkey.moc"
