// Data entry from the first keystroke to the shown result, materials, the
// ways out, arithmetic failures, regional settings and the About window.
#include "tests/ui/WindowFixture.h"

#include "tests/support/ModalBoxReader.h"

#include "platform/gui/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Any number other than 1 or 2 gives RadioButton3, so callers have to pass 1, 2 or 3. The button
// is read from FormLeyOhm at each call, which keeps the answer right after a test has destroyed
// the windows and made new ones.
QRadioButton* ModeButton(int mode)
{
    const TFormLeyOhm* f = FormLeyOhm;
    return mode == 1 ? f->RadioButton1 : mode == 2 ? f->RadioButton2 : f->RadioButton3;
}

void ChooseMode(int mode)
{
    // The check is more than a saving: a click on the checked button changes no data but takes the
    // focus to that button, as checkedModeClickedAgainChangesNothing shows. A value entered next
    // would then miss Edit1. After a real change of mode the window puts the focus in Edit1
    // itself.
    if (!ModeButton(mode)->isChecked())
        Click(ModeButton(mode));
}

QString Utf8(const char* text)
{
    // Names the encoding for literals that hold letters outside ASCII, such as "Estaño" or the
    // grouping signs of the regional settings, so that they compare equal to the window's text.
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data functions,
// which fill the table for the test of the same name. init and cleanup surround every row, so no
// row sees the values of another. Most checks compare the whole Look() with an expected Screen, so
// a side effect on a field, the bar or the focus shows up as well as a wrong result.
class TestWorkflow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The setting has to be announced before the windows exist, because they write the
        // resistivity and conductivity labels as they are created. It is also why the expected
        // texts below have a decimal comma unless a test announces another setting.
        AnnounceLocale("es_ES.UTF-8");
        CreateWindows();
    }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void typicalCalculation();
    void calculations_data();
    void calculations();
    void rejectedValueEmptiesOnlyItsField_data();
    void rejectedValueEmptiesOnlyItsField();
    void decimalCommaIsReadAsTheWindowWritesIt();
    void commaTheNumberCannotTakeIsRefused_data();
    void commaTheNumberCannotTakeIsRefused();
    void enterOnTheProgramsEchoKeepsItsValue();
    void startUpMaterialLabelsFollowTheRegionalSettings_data();
    void startUpMaterialLabelsFollowTheRegionalSettings();
    void enterAgainInTheFirstFieldWithAResultOnShow();
    void secondValueFirstComputesWithZero_data();
    void secondValueFirstComputesWithZero();
    void rejectedFirstValueKeepsTheEarlierOne();
    void modeChangeAndNewDataKeepTheAcceptedValues();
    void modeChoiceSetsLabelsAndFormula_data();
    void modeChoiceSetsLabelsAndFormula();
    void checkedModeClickedAgainChangesNothing();
    void newDataButtonAnswersEveryWayOfPressingIt_data();
    void newDataButtonAnswersEveryWayOfPressingIt();
    void arithmeticFailureIsReportedAndTheWindowGoesOn_data();
    void arithmeticFailureIsReportedAndTheWindowGoesOn();
    void waysOutEndTheProgram_data();
    void waysOutEndTheProgram();
    void escapeElsewhereDoesNotClose();
    void materialSetsLabelsAndNextCalculation_data();
    void materialSetsLabelsAndNextCalculation();
    void typingInTheMaterialBoxKeepsTheResistivity();
    void pickingTheShownMaterialAgainRewritesItsLabels();
    void pastingAMaterialsNameMakesItTheListsCurrentEntry();
    void writtenNumbersFollowTheRegionalSettings_data();
    void writtenNumbersFollowTheRegionalSettings();
    void aboutWindowIsModalAndTheSameEachTime();
    void informationLabelColourFollowsThePointer();
    void longPasteIsReadLikeAnyText();
};

// Walks one full round by keyboard alone: Enter in Edit1 leads to Edit2, Enter there computes and
// leads to BNuevosDatos, and Enter on that button clears everything and leads back to Edit1.
void TestWorkflow::typicalCalculation()
{
    const TFormLeyOhm* f = FormLeyOhm;
    QVERIFY(f->RadioButton1->isChecked());
    QCOMPARE(Focused(), f->Edit1);

    Type("25");
    QCOMPARE(f->Edit1->text(), "25");
    Press(Qt::Key_Return);
    // A Screen lists the first field, the second field, the result, the bar's text, the bar's
    // value and the widget with the focus. "[]" is the text the result has from the start; it
    // stays until a first result replaces it or a clearing empties it.
    QCOMPARE(Look(), (Screen{"25 m", "", "[]", "50%", 1, f->Edit2}));

    Type("1.5");
    Press(Qt::Key_Return);
    // With copper's resistivity of 0.01786 the result is 25 · 0.01786 / 1.5 = 0.2977, shown with
    // two decimals as 0,30.
    QCOMPARE(Look(), (Screen{"25 m", "1,5 mm2", "0,30 Ohms", "100%", 2, f->BNuevosDatos}));

    Press(Qt::Key_Return);
    QCOMPARE(Look(), (Screen{"", "", "", "0%", 0, f->Edit1}));
}

void TestWorkflow::calculations_data()
{
    // The columns have to match the QFETCH lines of the test in name and type, and each row has to
    // give its values in this order. A plain literal in a row is stored as a QString.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("echo1");
    QTest::addColumn<QString>("echo2");
    QTest::addColumn<QString>("result");
    // Every mode, each with a material picked from the list; the core's own
    // tests hold the full table of calculations.
    QTest::newRow("R from L 25, S 1.5, copper") << 1 << "Cobre" << "25" << "1.5" << "25 m" << "1,5 mm2" << "0,30 Ohms";
    // Mode 2 solves for the length, R · S / resistivity: 1 · 1 / 0.0233 = 42.92 for gold.
    QTest::newRow("L from R 1, S 1, gold") << 2 << "Oro" << "1" << "1" << "1 Ohms" << "1 mm2" << "42,92 m";
    // Mode 3 solves for the section, resistivity · L / R: 0.11 · 1000 / 5 = 22.00 for tin. The
    // echo also shows that "1e3" is written back as a plain 1000.
    QTest::newRow("S from L 1e3, R 5, tin") << 3 << Utf8("Estaño") << "1e3" << "5" << "1000 m" << "5 Ohms"
                                            << "22,00 mm2";
    // Only the result is grouped in thousands: the echo stays "1234,5 m" while the result reads
    // "12.345,00 Ohms".
    QTest::newRow("R with grouping, iron") << 1 << "Hierro" << "1234.5" << "0.01" << "1234,5 m" << "0,01 mm2"
                                           << "12.345,00 Ohms";
}

void TestWorkflow::calculations()
{
    QFETCH(int, mode);
    QFETCH(QString, material);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, echo1);
    QFETCH(QString, echo2);
    QFETCH(QString, result);
    const TFormLeyOhm* f = FormLeyOhm;
    ChooseMode(mode);
    PickMaterial(material);
    QCOMPARE(f->ComboBox1->currentText(), material);
    // Picking a material moves the focus to Edit1, and the two values entered next rely on it.
    QCOMPARE(Focused(), f->Edit1);
    EnterValue(first);
    EnterValue(second);
    QCOMPARE(Look(), (Screen{echo1, echo2, result, "100%", 2, f->BNuevosDatos}));
}

void TestWorkflow::rejectedValueEmptiesOnlyItsField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    for (const int field : {1, 2}) {
        // The texts cover zero, a negative number, letters, nothing at all, signed NAN and INF, a
        // lone point and a hexadecimal form. "-INF" is refused here while "+INF" is accepted as a
        // value in the arithmetic failure rows.
        for (const char* typed : {"0", "-3", "abc", "", "+NAN", "-INF", ".", "0x10"}) {
            // The name holds both the field and the text, because the same eight texts are used
            // for each field and the sixteen rows need names that can be told apart.
            const QString name = QStringLiteral("Edit%1 \"%2\"").arg(field).arg(QLatin1String(typed));
            QTest::newRow(qPrintable(name)) << field << QString(typed);
        }
    }
}

void TestWorkflow::rejectedValueEmptiesOnlyItsField()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    // Back into the field from the keyboard: its text is selected, typing replaces it.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    if (field == 1)
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), field == 1 ? f->Edit1 : f->Edit2);

    // Taken once the focus is in the field, so the only difference allowed afterwards is that this
    // field is empty. The other echo, the old result, the bar and the focus all have to stay.
    Screen expected = Look();
    (field == 1 ? expected.edit1 : expected.edit2).clear();
    // Typing nothing would leave the selected echo in place, and Enter on an untouched echo keeps
    // its value instead of refusing it. Deleting the selection first makes the field truly empty.
    if (typed.isEmpty())
        Press(Qt::Key_Delete);
    EnterValue(typed);
    QCOMPARE(Look(), expected);
    // A refusal empties the field on show but not the value behind it: both numbers accepted
    // earlier are still held.
    QCOMPARE(f->Estado().Dato1, 25.0);
    QCOMPARE(f->Estado().Dato2, 1.5);
}

void TestWorkflow::decimalCommaIsReadAsTheWindowWritesIt()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1,5");
    QCOMPARE(Look(), (Screen{"25 m", "1,5 mm2", "0,30 Ohms", "100%", 2, f->BNuevosDatos}));
    QCOMPARE(f->Estado().Dato2, 1.5);
}

void TestWorkflow::commaTheNumberCannotTakeIsRefused_data()
{
    // The rows build the QByteArray explicitly, since a bare literal would be stored as a QString
    // and not fit this column.
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("typed");
    QTest::newRow("es_ES: a point, then a comma") << QByteArray("es_ES.UTF-8") << "1.234,5";
    // With the point as the decimal sign, a comma can only be grouping, and grouping is not read:
    // "1,500" is refused, neither 1500 nor 1.
    QTest::newRow("en_US: grouped thousands") << QByteArray("en_US.UTF-8") << "1,500";
    QTest::newRow("C: a decimal comma") << QByteArray("C") << "1,5";
}

// Reading the number before the comma would show another value as accepted.
void TestWorkflow::commaTheNumberCannotTakeIsRefused()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, typed);
    // The es_ES row needs no change of setting, since init has announced it already, so it runs
    // even where the locale is fixed.
    if (lang != "es_ES.UTF-8" && !TestsCanChangeTheLocale)
        QSKIP(LocaleIsFixedHere);
    const TFormLeyOhm* f = FormLeyOhm;
    AnnounceLocale(lang);
    EnterValue("25");
    const Screen before = Look();
    EnterValue(typed);
    Screen expected = before;
    expected.edit2.clear();
    QCOMPARE(Look(), expected);
    // No second value was accepted before, so the stored one is still the zero it started with.
    QCOMPARE(f->Estado().Dato2, 0.0);
}

// Separates an echo left as the program wrote it, which stands for the number already held, from
// an echo the user has changed, which is read again as text.
void TestWorkflow::enterOnTheProgramsEchoKeepsItsValue()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    // Back into the second field without retyping: "1,5 mm2" is not re-read as 1.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), f->Edit2);
    Press(Qt::Key_Return);
    QCOMPARE(Look(), (Screen{"25 m", "1,5 mm2", "0,30 Ohms", "100%", 2, f->BNuevosDatos}));
    QCOMPARE(f->Estado().Dato2, 1.5);

    // An echo the user edited is read as typed, its comma as the decimal point.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The keys turn "1,5 mm2" into "2,5 mm": Backspace at the end takes the 2 of the unit, Delete
    // at the start takes the 1, and the typed 2 goes in front. The rest of the unit does not
    // hinder the reading, and 25 · 0.01786 / 2.5 = 0.1786 gives 0,18.
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    Type("2");
    QCOMPARE(f->Edit2->text(), "2,5 mm");
    Press(Qt::Key_Return);
    QCOMPARE(Look(), (Screen{"25 m", "2,5 mm2", "0,18 Ohms", "100%", 2, f->BNuevosDatos}));
    QCOMPARE(f->Estado().Dato2, 2.5);
}

void TestWorkflow::startUpMaterialLabelsFollowTheRegionalSettings_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<QString>("conductivity");
    QTest::addColumn<QString>("result");  // L from R 1, S 25
    QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << "0,01786" << "55,99" << "1.399,78 m";
    QTest::newRow("es_MX") << QByteArray("es_MX.UTF-8") << "0.01786" << "55.99" << "1,399.78 m";
    QTest::newRow("C") << QByteArray("C") << "0.01786" << "55.99" << "1,399.78 m";
}

void TestWorkflow::startUpMaterialLabelsFollowTheRegionalSettings()
{
    if (!TestsCanChangeTheLocale)
        QSKIP(LocaleIsFixedHere);
    QFETCH(QByteArray, lang);
    QFETCH(QString, resistivity);
    QFETCH(QString, conductivity);
    QFETCH(QString, result);
    // init has already made windows whose labels follow es_ES, so they have to go before the new
    // setting is announced and new ones are made. The form pointer is fetched only after that,
    // because the old window no longer exists.
    DestroyWindows();
    AnnounceLocale(lang);
    CreateWindows();
    const TFormLeyOhm* f = FormLeyOhm;
    QCOMPARE(f->LabelResistividad->text(), resistivity);
    QCOMPARE(f->LabelConductividad->text(), conductivity);
    // The label has to be resized along with its text, since the length of the number changes with
    // the material.
    QCOMPARE(f->LabelConductividad->size(), f->LabelConductividad->sizeHint());
    // Mode 2 gives a length large enough to be grouped: 1 · 25 / 0.01786 = 1399.78.
    Click(f->RadioButton2);
    EnterValue("1");
    EnterValue("25");
    QCOMPARE(f->LabelResultado->text(), result);
}

void TestWorkflow::enterAgainInTheFirstFieldWithAResultOnShow()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), f->Edit1);
    Press(Qt::Key_Return);
    // Accepting the first value again sets the bar back to one value of two, but leaves the second
    // echo and the old result on show until the second value is entered.
    QCOMPARE(Look(), (Screen{"25 m", "1,5 mm2", "0,30 Ohms", "50%", 1, f->Edit2}));
}

void TestWorkflow::secondValueFirstComputesWithZero_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("result");
    QTest::newRow("length and section") << 1 << "4 mm2" << "0,00E+00 Ohms";
    QTest::newRow("resistance and section") << 2 << "4 mm2" << "0,00E+00 m";
    QTest::newRow("length and resistance") << 3 << "4 Ohms" << "0,00E+00 mm2";
}

void TestWorkflow::secondValueFirstComputesWithZero()
{
    QFETCH(int, mode);
    QFETCH(QString, echo);
    QFETCH(QString, result);
    ChooseMode(mode);
    // Tab leaves Edit1 without Enter, so no first value is read and the calculation uses the zero
    // held from the start. That zero result is written in exponent form, "0,00E+00".
    Press(Qt::Key_Tab);
    QCOMPARE(Focused(), FormLeyOhm->Edit2);
    EnterValue("4");
    QCOMPARE(Look(), (Screen{"", echo, result, "100%", 2, FormLeyOhm->BNuevosDatos}));
}

void TestWorkflow::rejectedFirstValueKeepsTheEarlierOne()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("10");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EnterValue("-4");
    // The refused "-4" leaves the bar at 50%, because the 10 accepted before still counts. The
    // result below uses it although Edit1 is empty: 10 · 0.01786 / 2 = 0.0893, shown as 0,09.
    QCOMPARE(Look(), (Screen{"", "", "[]", "50%", 1, f->Edit1}));
    Press(Qt::Key_Tab);
    EnterValue("2");
    QCOMPARE(Look(), (Screen{"", "2 mm2", "0,09 Ohms", "100%", 2, f->BNuevosDatos}));
}

void TestWorkflow::modeChangeAndNewDataKeepTheAcceptedValues()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    Press(Qt::Key_Return);  // Nuevos Datos
    Press(Qt::Key_Tab);
    EnterValue("1.5");
    QCOMPARE(Look(), (Screen{"", "1,5 mm2", "0,30 Ohms", "100%", 2, f->BNuevosDatos}));

    // A change of mode clears what is on show but not the stored numbers. The 25 that was a length
    // in mode 1 is still the length in mode 3, where only the second value has to be entered.
    Click(f->RadioButton3);
    QCOMPARE(Look(), (Screen{"", "", "", "0%", 0, f->Edit1}));
    Press(Qt::Key_Tab);
    EnterValue("2");
    // S = 25 · 0.01786 / 2 with the first value accepted before.
    QCOMPARE(Look(), (Screen{"", "2 Ohms", "0,22 mm2", "100%", 2, f->BNuevosDatos}));
}

void TestWorkflow::modeChoiceSetsLabelsAndFormula_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("label3");
    QTest::newRow("Resistencia y Sección") << 2 << "Resistencia(R) [Ohms]:" << Utf8("Sección(S) [mm2]:")
                                           << "Longitud(L) [m]:";
    QTest::newRow("Longitud y Resistencia") << 3 << "Longitud(L) [m]:" << "Resistencia(R) [Ohms]:"
                                            << Utf8("Sección(S) [mm2]:");
    QTest::newRow("back to Longitud y Sección") << 1 << "Longitud(L) [m]:" << Utf8("Sección(S) [mm2]:")
                                                << "Resistencia(R) [Ohms]:";
}

void TestWorkflow::modeChoiceSetsLabelsAndFormula()
{
    QFETCH(int, mode);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(QString, label3);
    const TFormLeyOhm* f = FormLeyOhm;
    // RadioButton1 is checked from the start and a click on a checked button does nothing, so the
    // row for mode 1 first has to move away from it.
    if (mode == 1)
        Click(f->RadioButton2);
    EnterValue("25");
    EnterValue("1.5");
    Click(ModeButton(mode));
    QVERIFY(ModeButton(mode)->isChecked());
    QCOMPARE(f->Label1->text(), label1);
    QCOMPARE(f->Label2->text(), label2);
    QCOMPARE(f->Label3->text(), label3);
    QCOMPARE(f->Label3->size(), f->Label3->sizeHint());
    QCOMPARE(Look(), (Screen{"", "", "", "0%", 0, f->Edit1}));
    QCOMPARE(f->Formula1->isVisible(), mode == 1);
    QCOMPARE(f->Formula2->isVisible(), mode == 2);
    QCOMPARE(f->Formula3->isVisible(), mode == 3);
}

void TestWorkflow::checkedModeClickedAgainChangesNothing()
{
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    Screen before = Look();
    Click(f->RadioButton1);
    before.focus = f->RadioButton1;  // a click focuses the button, as any click does
    QCOMPARE(Look(), before);
    // This is the text from the start, with a point after "Ohms". A choice of mode writes
    // "[Ohms]:" without it, so the point proves that the click on the checked button did not
    // rewrite the labels.
    QCOMPARE(f->Label3->text(), Utf8("Resistencia(R) [Ohms.]:"));

    // The arrow keys move the choice, which then clears as a click would.
    Press(Qt::Key_Down);
    QVERIFY(f->RadioButton2->isChecked());
    QCOMPARE(Look(), (Screen{"", "", "", "0%", 0, f->Edit1}));
    QVERIFY(f->Formula2->isVisible());
}

void TestWorkflow::newDataButtonAnswersEveryWayOfPressingIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Space") << "Space";
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("Alt+N from the first field") << "Alt+N";
}

void TestWorkflow::newDataButtonAnswersEveryWayOfPressingIt()
{
    QFETCH(QString, how);
    const TFormLeyOhm* f = FormLeyOhm;
    EnterValue("25");
    EnterValue("1.5");
    QCOMPARE(Focused(), f->BNuevosDatos);
    if (how == "Enter") {
        Press(Qt::Key_Return);
    } else if (how == "Space") {
        Press(Qt::Key_Space);
    } else if (how == "mouse") {
        Click(f->BNuevosDatos);
    } else {
        // Goes back to Edit1 so that the accelerator is pressed from a text field, not from the
        // button that already has the focus.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), f->Edit1);
        Press(Qt::Key_N, Qt::AltModifier);
    }
    // An accelerator shows the button going down and up before it acts.
    QTRY_COMPARE(Look(), (Screen{"", "", "", "0%", 0, f->Edit1}));
    QVERIFY(f->RadioButton1->isChecked());
    QCOMPARE(f->ComboBox1->currentText(), "Cobre");
}

void TestWorkflow::arithmeticFailureIsReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("echo1");
    QTest::addColumn<QString>("echo2");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("progress");
    const QString overflow = "Floating point overflow.";
    const QString invalid = "Invalid floating point operation.";
    // 1E300 · 0.01786 / 1E-300 is about 1.8E598, far beyond the largest double of about 1.8E308.
    // Both values are sound in themselves, so both echoes stay; only the result is missing.
    QTest::newRow("overflow, L 1E300 over S 1E-300") << 1 << "1E300" << "1E-300" << overflow << "1E300 m"
                                                     << "1E-300 mm2" << "[]" << 1;
    QTest::newRow("INF over INF, length and section") << 1 << "+INF" << "+INF" << invalid << "INF m"
                                                      << "INF mm2" << "[]" << 1;
    // The result is empty here and not "[]", because choosing mode 3 clears the window first. The
    // rows in mode 1 make no such change and keep the text from the start.
    QTest::newRow("INF over INF, length and resistance") << 3 << "+INF" << "+INF" << invalid << "INF m"
                                                         << "INF Ohms" << "" << 1;
    // An empty first text means that Edit1 is skipped, so the first value is zero and 0 · INF has
    // no defined value. The bar stays at 0, as no first value was accepted.
    QTest::newRow("0 times INF, no first value yet") << 2 << "" << "+INF" << invalid << "" << "INF mm2" << "" << 0;
}

void TestWorkflow::arithmeticFailureIsReportedAndTheWindowGoesOn()
{
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, box);
    QFETCH(QString, echo1);
    QFETCH(QString, echo2);
    QFETCH(QString, result);
    QFETCH(int, progress);
    const TFormLeyOhm* f = FormLeyOhm;
    ChooseMode(mode);
    if (first.isEmpty())
        Press(Qt::Key_Tab);
    else
        EnterValue(first);
    QCOMPARE(Focused(), f->Edit2);
    {
        // The reader has to exist before the value is entered: the box is modal and opens inside
        // EnterValue, which returns only once the box is gone.
        ModalBoxReader reader;
        EnterValue(second);
        QVERIFY2(reader.seen().has_value(), "no error box");
        QCOMPARE(reader.seen()->text, box);
        QCOMPARE(reader.seen()->caption, Application->Title());
        QCOMPARE(reader.seen()->icon, QMessageBox::Critical);
        QCOMPARE(reader.seen()->buttons, 1);
    }
    ReturnToMainWindow();
    const QString bar = progress == 1 ? "50%" : "0%";
    // A failed calculation does not count as a step: the bar stays where the first value left it
    // and the focus stays in Edit2, ready for another value.
    QCOMPARE(Look(), (Screen{echo1, echo2, result, bar, progress, f->Edit2}));
    QVERIFY(f->isVisible());

    // The program goes on: a sound value computes as usual.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EnterValue("10");
    // Edit2 still holds the echo of the value that failed. Selecting it all makes the 4 replace it
    // instead of being added to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    EnterValue("4");
    QCOMPARE(f->ProgressBar1->value(), 2);
    QCOMPARE(Focused(), f->BNuevosDatos);
    QVERIFY(f->LabelResultado->text().endsWith(mode == 1 ? " Ohms" : mode == 2 ? " m" : " mm2"));
}

void TestWorkflow::waysOutEndTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape in Edit1") << "Escape1";
    QTest::newRow("Escape in Edit2") << "Escape2";
    QTest::newRow("BSalir clicked") << "click";
    QTest::newRow("BSalir by Space") << "Space";
    QTest::newRow("Alt+S") << "Alt+S";
}

void TestWorkflow::waysOutEndTheProgram()
{
    QFETCH(QString, how);
    TFormLeyOhm* f = FormLeyOhm;
    // The way out is taken from inside the program's own event loop, which
    // must then end by itself; the watchdog ends it otherwise.
    QTimer::singleShot(0, f, [f, how] {
        // Starts an entry and leaves it unfinished, so each way out is tried with text that has
        // not been accepted.
        Type("12");
        if (how == "Escape1") {
            Press(Qt::Key_Escape);
        } else if (how == "Escape2") {
            Press(Qt::Key_Tab);
            Type("3");
            Press(Qt::Key_Escape);
        } else if (how == "click") {
            Click(f->BSalir);
        } else if (how == "Space") {
            // The Tab order from Edit1 is Edit2, BNuevosDatos, BSalir, so the third Tab reaches
            // the button that Space then presses.
            for (int i = 0; i < 3; ++i)
                Press(Qt::Key_Tab);
            Press(Qt::Key_Space);
        } else {
            Press(Qt::Key_S, Qt::AltModifier);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The exit code 1 makes exec() return something other than the expected 0, so a window that
    // fails to close ends in a failed check after five seconds and not in a hang.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // Set up before the event loop starts, since the signal is sent while exec() is still running.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    QCOMPARE(QApplication::exec(), 0);
    // Closing only hides the window. The object has to outlive the loop, as it is still read here
    // and is destroyed later by cleanup.
    QVERIFY(!f->isVisible());
    QCOMPARE(lastWindowClosed.count(), 1);
    QCOMPARE(f->ProgressBar1->value(), 0);  // nothing was computed on the way out
}

void TestWorkflow::escapeElsewhereDoesNotClose()
{
    const TFormLeyOhm* f = FormLeyOhm;
    for (QWidget* w : QList<QWidget*>{f->BNuevosDatos, f->RadioButton1, f->ComboBox1}) {
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focused(), w);
        Press(Qt::Key_Escape);
        QVERIFY(f->isVisible());
    }
}

void TestWorkflow::materialSetsLabelsAndNextCalculation_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<QString>("conductivity");
    QTest::addColumn<QString>("result");  // L 25, S 1.5
    // The names that are not plain ASCII, and the first entry; the core's own
    // tests hold every material.
    QTest::newRow("Cobre") << "Cobre" << "0,01786" << "55,99" << "0,30 Ohms";
    QTest::newRow("Estaño") << Utf8("Estaño") << "0,11" << "9,09" << "1,83 Ohms";
    QTest::newRow("Constantán") << Utf8("Constantán") << "0,5" << "2,00" << "8,33 Ohms";
}

void TestWorkflow::materialSetsLabelsAndNextCalculation()
{
    QFETCH(QString, material);
    QFETCH(QString, resistivity);
    QFETCH(QString, conductivity);
    QFETCH(QString, result);
    const TFormLeyOhm* f = FormLeyOhm;
    // Cobre is the material from the start, so another one is picked first; otherwise its labels
    // would already be right before the pick.
    if (material == "Cobre")
        PickMaterial("Oro");
    EnterValue("25");
    EnterValue("1.5");
    Screen before = Look();

    PickMaterial(material);
    QCOMPARE(f->LabelResistividad->text(), resistivity);
    QCOMPARE(f->LabelConductividad->text(), conductivity);
    QCOMPARE(f->LabelConductividad->size(), f->LabelConductividad->sizeHint());
    // Nothing is recomputed; only the focus moves to the first field.
    before.focus = f->Edit1;
    QCOMPARE(Look(), before);

    // The pick has put the focus in Edit1, where Enter on the untouched echo accepts 25 again. The
    // second value then computes with the new material, for tin 25 · 0.11 / 1.5 = 1.83.
    Press(Qt::Key_Return);  // "25 m" again
    EnterValue("1.5");
    QCOMPARE(f->LabelResultado->text(), result);
}

void TestWorkflow::typingInTheMaterialBoxKeepsTheResistivity()
{
    const TFormLeyOhm* f = FormLeyOhm;
    PickMaterial("Oro");
    Click(f->ComboBox1->lineEdit());
    QVERIFY(f->ComboBox1->hasFocus());
    Press(Qt::Key_End);
    Type("c");
    QCOMPARE(f->ComboBox1->currentText(), "Oroc");
    // "Oroc" is not in the list, so gold's figures stay. The focus has moved to Edit1 after this
    // one letter, which is why the test has to click back into the box before it types again.
    QCOMPARE(f->LabelResistividad->text(), "0,0233");
    QCOMPARE(f->LabelConductividad->text(), "42,92");
    QCOMPARE(Focused(), f->Edit1);

    // "cobre" in lower case is no material either.
    f->ComboBox1->lineEdit()->selectAll();
    Click(f->ComboBox1->lineEdit());
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("c");
    QCOMPARE(f->ComboBox1->currentText(), "c");
    QCOMPARE(Focused(), f->Edit1);
    EnterValue("25");
    EnterValue("1.5");
    // 25 · 0.0233 / 1.5 = 0.388. Copper would have given 0,30, so the result shows which
    // resistivity was used.
    QCOMPARE(f->LabelResultado->text(), "0,39 Ohms");  // gold's resistivity
}

void TestWorkflow::pickingTheShownMaterialAgainRewritesItsLabels()
{
    if (!TestsCanChangeTheLocale)
        QSKIP(LocaleIsFixedHere);
    const TFormLeyOhm* f = FormLeyOhm;
    // The window is already open, so its labels keep their decimal commas until something writes
    // them again. The pick of the same material has to do so.
    AnnounceLocale("en_US.UTF-8");
    // Moves the focus away from Edit1, so that the last check shows the pick bringing it back.
    Click(f->Edit2);
    PickMaterial("Cobre");
    QCOMPARE(f->LabelResistividad->text(), "0.01786");
    QCOMPARE(f->LabelConductividad->text(), "55.99");
    QCOMPARE(Focused(), f->Edit1);
}

void TestWorkflow::pastingAMaterialsNameMakesItTheListsCurrentEntry()
{
    const TFormLeyOhm* f = FormLeyOhm;
    QGuiApplication::clipboard()->setText(QStringLiteral("Platino"));
    Click(f->ComboBox1->lineEdit());
    // The material box's change handler runs once for the paste: the box
    // does not take the pasted name for a pick when the focus leaves it.
    QSignalSpy picks(f->ComboBox1, &QComboBox::activated);
    // Selecting all and pasting replaces the text in one change, so the box sees the full name at
    // once. Typed letters would lose the focus after the first one.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->ComboBox1->currentText(), "Platino");
    // The list's index has to follow the pasted text, because the Down key goes on from it: from
    // Platino at 6 to the next entry, Plomo.
    QCOMPARE(f->ComboBox1->currentIndex(), 6);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(f->LabelResistividad->text(), "0,12");
    QCOMPARE(f->LabelConductividad->text(), "8,33");
    QCOMPARE(Focused(), f->Edit1);
    // The arrow keys go on from there.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(Focused(), f->ComboBox1);
    Press(Qt::Key_Down);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(f->ComboBox1->currentText(), "Plomo");
    QCOMPARE(f->LabelResistividad->text(), "0,21");
}

void TestWorkflow::writtenNumbersFollowTheRegionalSettings_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("es_ES: comma and point") << QByteArray("es_ES.UTF-8") << "1,5 mm2" << "0,30 Ohms" << "5.599,10 m";
    QTest::newRow("en_US: point and comma") << QByteArray("en_US.UTF-8") << "1.5 mm2" << "0.30 Ohms" << "5,599.10 m";
    QTest::newRow("de_DE: comma and point") << QByteArray("de_DE.UTF-8") << "1,5 mm2" << "0,30 Ohms" << "5.599,10 m";
    QTest::newRow("C: point and comma") << QByteArray("C") << "1.5 mm2" << "0.30 Ohms" << "5,599.10 m";
    // The grouping sign need not be ASCII: de_CH uses U+2019, and fr_FR below uses the narrow
    // space U+202F. Both have to come through as one whole character.
    QTest::newRow("de_CH: point and right single quote")
        << QByteArray("de_CH.UTF-8") << "1.5 mm2" << "0.30 Ohms" << Utf8("5\u2019599.10 m");
    QTest::newRow("fr_FR: comma and narrow no-break space")
        << QByteArray("fr_FR.UTF-8") << "1,5 mm2" << "0,30 Ohms" << Utf8("5\u202F599,10 m");
}

void TestWorkflow::writtenNumbersFollowTheRegionalSettings()
{
    if (!TestsCanChangeTheLocale)
        QSKIP(LocaleIsFixedHere);
    QFETCH(QByteArray, lang);
    QFETCH(QString, echo);
    QFETCH(QString, result);
    QFETCH(QString, grouped);
    const TFormLeyOhm* f = FormLeyOhm;
    // Announced with the window already open: numbers written from now on follow the new setting
    // without the window being made again.
    AnnounceLocale(lang);
    // Typed numbers are read with a point under every setting.
    EnterValue("25");
    EnterValue("1.5");
    QCOMPARE(f->Edit2->text(), echo);
    QCOMPARE(f->LabelResultado->text(), result);

    // Mode 2 is used for its larger result, 100 · 1 / 0.01786 = 5599.10, which shows the grouping
    // sign as well as the decimal one.
    Click(f->RadioButton2);
    EnterValue("100");
    EnterValue("1");
    QCOMPARE(f->LabelResultado->text(), grouped);
}

void TestWorkflow::aboutWindowIsModalAndTheSameEachTime()
{
    const TFormLeyOhm* f = FormLeyOhm;
    QList<QWidget*> shown;
    for (int time = 0; time < 2; ++time) {
        bool stayedOnEscape = false;
        bool modal = false;
        // The watcher has to be in place before the click, which does not return while the modal
        // window is open. The checks are stored in variables and made after the click, when the
        // window has closed.
        ModalWindowWatcher watcher([&](QWidget* window) {
            shown << window;
            modal = window->isModal() && !FormLeyOhm->isActiveWindow();
            QTest::keyClick(window, Qt::Key_Escape);
            stayedOnEscape = window->isVisible();
            window->close();  // the title bar's close button
        });
        Click(f->Image1);
        QVERIFY2(watcher.seen(), "the About window did not show");
        QVERIFY(stayedOnEscape);
        QVERIFY(modal);
        QVERIFY(!FormAcercaDe->isVisible());
        ReturnToMainWindow();
        QCOMPARE(Focused(), f->Edit1);
    }
    // Both rounds show the same object: closing the window hides it, and the next click shows it
    // again.
    QCOMPARE(shown, (QList<QWidget*>{FormAcercaDe, FormAcercaDe}));
    QCOMPARE(FormAcercaDe->windowTitle(), Utf8("información"));
    // Opening the About window twice leaves the main window as it started, with "[]" still in the
    // result and in the bar.
    QCOMPARE(Look(), (Screen{"", "", "[]", "[]", 0, f->Edit1}));
}

void TestWorkflow::informationLabelColourFollowsThePointer()
{
    const TFormLeyOhm* f = FormLeyOhm;
    const auto colour = [f] { return f->LabelAcercaDe->palette().color(QPalette::WindowText); };
    const QColor infoBk = QGuiApplication::palette().color(QPalette::ToolTipBase);
    // The checks below tell the two colours apart only if the tooltip background is not black
    // itself.
    QVERIFY(infoBk != QColor(Qt::black));
    QCOMPARE(colour(), QColor(Qt::black));

    QTest::mouseMove(f->Image1, QPoint(10, 10));
    QCOMPARE(colour(), infoBk);
    // Over the labels on the band, or leaving the window: no change.
    QTest::mouseMove(f->Label14, QPoint(5, 5));
    QTest::mouseMove(f->LabelAcercaDe, QPoint(3, 3));
    // The colour changes back only over the bare band, so going from the image straight to a field
    // keeps the highlight.
    QTest::mouseMove(f->Edit1, QPoint(3, 3));
    QCOMPARE(colour(), infoBk);
    // Over the bare band.
    QTest::mouseMove(f->Shape2, QPoint(250, 40));
    QCOMPARE(colour(), QColor(Qt::black));
    QTest::mouseMove(f->Image1, QPoint(20, 20));
    QCOMPARE(colour(), infoBk);
    QVERIFY(f->LabelAcercaDe->autoFillBackground());
    QCOMPARE(f->LabelAcercaDe->palette().color(QPalette::Window), QColor(clBackground));
}

void TestWorkflow::longPasteIsReadLikeAnyText()
{
    const TFormLeyOhm* f = FormLeyOhm;
    // 1 << 20 is 1,048,576 digits, a number far too large for a double. It is read as INF and
    // accepted, where an equally long text without digits is refused and its field emptied.
    f->Edit1->setText(QString(1 << 20, QLatin1Char('7')));
    Press(Qt::Key_Return);
    QCOMPARE(f->Edit1->text(), "INF m");
    QCOMPARE(Focused(), f->Edit2);
    f->Edit2->setText(QString(1 << 20, QLatin1Char('x')));
    Press(Qt::Key_Return);
    QCOMPARE(Look(), (Screen{"INF m", "", "[]", "50%", 1, f->Edit2}));
}

std::unique_ptr<QObject> MakeWorkflowTest()
{
    return std::make_unique<TestWorkflow>();
}

#include "tst_workflow.moc"
