// The windows as designed: every control in its place with its texts, fonts,
// colours, hints and pictures; the start state; focus and Tab; fixed size.
#include "tests/ui/WindowFixture.h"

#include "platform/gui/KeyEdit.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Shape.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Checks the main window and the About window against the design: place, text, font, colour, hint,
// pictures, start state and Tab order. The Controls table carries most of the expectations: one
// test compares its names with the order of the window's children, another runs once for each row,
// and ColourOf and ShownText turn table entries and widgets into values that can be compared.
// Tests outside the table cover what a row cannot express, such as grabbed pixels, the opened
// material list and the focus cycle. Windows are built anew for each run, so a test may resize,
// click or move the focus without undoing it.
struct Control {
    const char* name;
    const char* kind;
    // Binding in full only for controls that are neither labels nor mode buttons. A label is held
    // to the top-left corner alone, and for a mode button the width is a minimum.
    QRect place;
    // nullptr skips the text check, while "" demands that the control shows nothing, as for Edit1
    // and Edit2.
    const char* text;
    const char* family;  // nullptr: the window's font
    // Size, bold and italic count only when family is set; rows with a null family leave them at 0
    // and false.
    int pixels;
    bool bold;
    bool italic;
    const char* colour;  // nullptr: not set by the window definition
    // Compared for every row, so "" asserts that the control has no tooltip.
    const char* hint;
};

// The installed look-alikes of the design families, asked for by name.
constexpr const char* Comic = "Comic Neue";
// Also the family the main window itself must carry, at 11 pixels.
constexpr const char* Sans = "Liberation Sans";

// In creation order, which is also the drawing order.
const Control Controls[] = {
    {"Label1", "QLabel", {8, 224, 122, 23}, "Longitud(L) [m]:", Comic, 16, true, false, "clWindowText", ""},
    {"Label2", "QLabel", {8, 264, 139, 23}, "Sección(S) [mm2]:", Comic, 16, true, false, "clWindowText", ""},
    {"Label3", "QLabel", {8, 360, 182, 23}, "Resistencia(R) [Ohms.]:", Comic, 16, true, false, "clRed", ""},
    {"Label5", "QLabel", {48, 408, 282, 13}, "ENTER para pasar al siguiente campo de edición/ESC Salir",
     Sans, 11, false, false, "clWindowText", ""},
    {"LabelResultado", "QLabel", {192, 360, 12, 23}, "[]", Comic, 16, true, false, "clRed", ""},
    {"Label4", "QLabel", {8, 64, 142, 13}, "Estado Introducción de datos:", Sans, 11, false, false, "clWindowText", ""},
    {"LabelBar", "QLabel", {152, 64, 6, 13}, "[]", Sans, 11, false, false, "clPurple", ""},
    {"Shape2", "TShape", {8, 8, 369, 49}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Label14", "QLabel", {16, 16, 167, 23}, "Ferquil", Comic, 16, true, false, "clRed", ""},
    {"LabelAcercaDe", "QLabel", {320, 16, 14, 13}, "[i]", Sans, 11, false, true, "clBlack", ""},
    {"Image1", "TPicture", {336, 16, 33, 33}, nullptr, nullptr, 0, false, false, nullptr, "Información"},
    {"Image2", "TPicture", {8, 400, 33, 33}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Image3", "TPicture", {8, 448, 97, 25}, nullptr, nullptr, 0, false, false, nullptr, "Tavolen: Programa Ferquil"},
    {"Image4", "TPicture", {344, 224, 33, 33}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Image5", "TPicture", {344, 264, 33, 33}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Shape1", "TShape", {208, 152, 97, 57}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Formula1", "TPicture", {216, 160, 73, 41}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Formula2", "TPicture", {216, 160, 65, 49}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Formula3", "TPicture", {216, 160, 73, 41}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Label6", "QLabel", {208, 104, 45, 16}, "Material", Comic, 11, true, false, "clWindowText", ""},
    {"LabelResistividad", "QLabel", {184, 312, 47, 16}, "0,01786", Comic, 11, true, false, "clWindowText", ""},
    {"Label7", "QLabel", {8, 312, 153, 16}, "Resistividad(ohmios mm2/m):", Comic, 11, true, false, "clWindowText", ""},
    {"Label8", "QLabel", {8, 328, 167, 16}, "Conductividad(m/Ohmios mm2):", Comic, 11, true, false, "clWindowText", ""},
    {"LabelConductividad", "QLabel", {184, 328, 33, 16}, "55,99", Comic, 11, true, false, "clWindowText", ""},
    {"Shape3", "TShape", {312, 152, 65, 57}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Image6", "TPicture", {320, 160, 49, 41}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"Edit1", "TKeyEdit", {192, 224, 145, 31}, "", Comic, 16, true, false, "clTeal", ""},
    {"Edit2", "TKeyEdit", {192, 264, 145, 31}, "", Comic, 16, true, false, "clTeal", ""},
    {"BSalir", "QPushButton", {312, 448, 65, 25}, "&Salir/ESC", Sans, 11, false, false, nullptr, "Salir Programa Ferquil"},
    {"Panel1", "QFrame", {8, 432, 369, 9}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"RadioGroup1", "QGroupBox", {8, 104, 145, 105}, "Datos de partida", Sans, 11, false, false, nullptr,
     "Seleccionar los datos de partida"},
    {"RadioButton1", "QRadioButton", {16, 128, 129, 17}, "Longitud y Sección", Sans, 11, false, false, nullptr, ""},
    {"RadioButton2", "QRadioButton", {16, 152, 129, 17}, "Resistencia y Sección", Sans, 11, false, false, nullptr, ""},
    {"RadioButton3", "QRadioButton", {16, 176, 129, 17}, "Longitud y Resistencia", Sans, 11, false, false, nullptr, ""},
    {"ProgressBar1", "TProgressBar", {8, 80, 369, 9}, nullptr, nullptr, 0, false, false, nullptr, ""},
    {"BNuevosDatos", "QPushButton", {216, 448, 91, 25}, "&Nuevos Datos", Sans, 11, false, false, nullptr, "Borrar"},
    {"ComboBox1", "QComboBox", {208, 120, 169, 24}, "Cobre", Comic, 11, true, false, "clWindowText", ""},
};

// Turns a colour name from the table into the colour expected on screen. A name without a branch
// here comes out black, so a new colour in the table needs its own branch or its row is compared
// with black.
QColor ColourOf(const QString& name)
{
    // Taken from the application's palette rather than fixed, so the expectation follows the
    // desktop's theme.
    if (name == QLatin1String("clWindowText"))
        return QApplication::palette().color(QPalette::WindowText);
    if (name == QLatin1String("clRed"))
        return QColor(255, 0, 0);
    if (name == QLatin1String("clPurple"))
        return QColor(128, 0, 128);
    if (name == QLatin1String("clTeal"))
        return QColor(0, 128, 128);
    return QColor(0, 0, 0);  // clBlack
}

// Reads the caption through whichever property the widget's class keeps it in. Push buttons and
// radio buttons share the QAbstractButton branch. Other classes give a null string, which Qt
// treats as equal to "", so a row with a real text needs a class handled here.
QString ShownText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->currentText();
    return QString();
}

// Looks among the window's direct children only, so the inner parts of a control, such as the
// combo box's own line edit, cannot answer for a control. A missing name is logged and returned as
// null, which the caller must check.
template <typename T>
T* Child(const char* name)
{
    T* w = FormLeyOhm->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!w)
        qWarning("no control %s", name);
    return w;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, and again before each data row.
    void init() { CreateWindows(); }
    // Runs after a failed test as well, so the next one does not inherit its windows.
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void mainWindowIsFixedAndCentred();
    void controlsAreCreatedInTableOrder();
    // Qt Test pairs this with controlMatchesTable by the _data suffix; rename the two together.
    void controlMatchesTable_data();
    void controlMatchesTable();
    void headerBandAndFramesAreDrawnAsDesigned();
    void materialListHoldsTheNineMaterialsInOrder();
    void materialListOpensAsAStockComboBoxList();
    void nonAsciiTextsShowAsWritten_data();
    void nonAsciiTextsShowAsWritten();
    void picturesLoadAtTheirSizes_data();
    void picturesLoadAtTheirSizes();
    void startState();
    void tabCyclesThroughTheFocusableControls();
    void tabReachesOnlyTheCheckedModeButton();
    void aboutWindowAsDesigned();
};

// Minimum and maximum size are equal, which is what fixes the window; the test then tries to
// resize and to maximise it and expects no change.
void TestLayout::mainWindowIsFixedAndCentred()
{
    TFormLeyOhm* w = FormLeyOhm;
    QCOMPARE(w->windowTitle(), QStringLiteral("Ferquil"));
    QCOMPARE(w->size(), QSize(385, 479));
    QCOMPARE(w->minimumSize(), QSize(385, 479));
    QCOMPARE(w->maximumSize(), QSize(385, 479));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowSystemMenuHint);
    w->resize(600, 700);
    QCOMPARE(w->size(), QSize(385, 479));
    w->showMaximized();
    QCOMPARE(w->size(), QSize(385, 479));

    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->font().family(), QLatin1String(Sans));
    QCOMPARE(w->font().pixelSize(), 11);
    // The available area leaves out panels and taskbars. One pixel of slack absorbs integer
    // halving: a frame 385 wide on a desktop 1920 wide would start at 767.5, so it lands on 767 or
    // 768 and its centre on 959 or 960, against 959 for the desktop.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(w->frameGeometry().center().x() - desktop.center().x()) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - desktop.center().y()) <= 1);
}

// Compares the whole list at once, so a control that is missing, extra or out of order fails here,
// even one that has no row in the table.
void TestLayout::controlsAreCreatedInTableOrder()
{
    // children() lists widgets in creation order as long as none is raised or lowered. The
    // isWindow() filter drops the About window, which is also a child of the main window.
    QStringList made;
    for (QObject* child : FormLeyOhm->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            made << child->objectName();
    QStringList table;
    for (const Control& c : Controls)
        table << QLatin1String(c.name);
    QCOMPARE(made, table);

}

void TestLayout::controlMatchesTable_data()
{
    // The column holds an index into Controls, so Control needs no registration as a Qt metatype.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Controls)); ++i)
        QTest::newRow(Controls[i].name) << i;
}

// Takes one row through class, visibility, place, text, font, colour and hint. The first mismatch
// ends the run for that row, while the other rows still run.
void TestLayout::controlMatchesTable()
{
    QFETCH(int, row);
    const Control& c = Controls[row];
    QWidget* w = Child<QWidget>(c.name);
    QVERIFY(w);
    // className() names the most derived class, so a plain QLineEdit does not pass for a TKeyEdit.
    QCOMPARE(w->metaObject()->className(), c.kind);
    // The formula pictures are exempt because they share one spot and only the chosen mode's
    // picture is shown.
    QVERIFY(w->isVisibleTo(FormLeyOhm) || QByteArray(c.name).startsWith("Formula"));

    if (qobject_cast<QLabel*>(w)) {
        // A label sizes itself to its text from its top-left corner.
        QCOMPARE(w->pos(), c.place.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else if (qobject_cast<QRadioButton*>(w)) {
        // Its caption is never cut off by the installed, wider face.
        QCOMPARE(w->pos(), c.place.topLeft());
        // Place and height are exact and only the width may grow: with 129 in the table, a size
        // hint of 134 gives 134, and a hint of 110 leaves 129.
        QCOMPARE(w->height(), c.place.height());
        QCOMPARE(w->width(), qMax(c.place.width(), w->sizeHint().width()));
        // Bounds that growth: the group spans x 8 to 152 and the buttons start at 16, so a button
        // can be at most 137 wide.
        QVERIFY(FormLeyOhm->RadioGroup1->geometry().contains(w->geometry()));
    } else {
        QCOMPARE(w->geometry(), c.place);
    }

    if (c.text)
        QCOMPARE(ShownText(w), QString::fromUtf8(c.text));
    if (c.family) {
        QCOMPARE(w->font().family(), QLatin1String(c.family));
        // Drawn in that face, not in a fallback.
        QCOMPARE(QFontInfo(w->font()).family(), QLatin1String(c.family));
        QCOMPARE(w->font().pixelSize(), c.pixels);
        QCOMPARE(w->font().bold(), c.bold);
        QCOMPARE(w->font().italic(), c.italic);
    }
    if (c.colour) {
        // Labels paint with WindowText, entry fields and the combo box with Text. The disabled
        // colours are not compared.
        const QPalette::ColorRole role = qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(w->palette().color(group, role), ColourOf(QLatin1String(c.colour)));
    }
    QCOMPARE(w->toolTip(), QString::fromUtf8(c.hint));
}

// Checks the settings of the shapes and labels first, then a few pixels of the window as painted,
// since right settings alone do not show what ends up on top.
void TestLayout::headerBandAndFramesAreDrawnAsDesigned()
{
    const TFormLeyOhm* f = FormLeyOhm;
    QCOMPARE(f->Shape2->brushColor(), QColor(clBackground));
    QCOMPARE(f->Shape2->penColor(), QColor(Qt::black));
    QCOMPARE(f->Shape2->penWidth(), 1);
    for (const TShape* frame : {f->Shape1, f->Shape3}) {
        QCOMPARE(frame->brushColor(), QColor(Qt::white));
        QCOMPARE(frame->penColor(), QColor(Qt::black));
        QCOMPARE(frame->penWidth(), 2);
    }
    for (const QLabel* label : {f->Label14, f->LabelAcercaDe}) {
        // A label paints no background of its own unless this flag is set; without it the Window
        // colour below would have no effect.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(clBackground));
    }
    // What is on screen: the band's colour around the labels and the icon.
    const QImage shot = FormLeyOhm->grab().toImage();
    // The points avoid other controls: (12, 50) is inside the band but left of the title, (8, 8)
    // is the band's outline corner, and (210, 205) is inside Shape1, below and left of the
    // formula. They are device pixels of the grab, so they match the design coordinates at scale
    // 1.
    QCOMPARE(shot.pixelColor(12, 50), QColor(clBackground));
    QCOMPARE(shot.pixelColor(8, 8), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(210, 205), QColor(Qt::white));

    QCOMPARE(f->ProgressBar1->minimum(), 0);
    // One step for each of the two values entered.
    QCOMPARE(f->ProgressBar1->maximum(), 2);
    QVERIFY(!f->ProgressBar1->isTextVisible());
    QCOMPARE(f->Panel1->frameShape(), QFrame::Panel);
    QCOMPARE(f->Panel1->frameShadow(), QFrame::Raised);
    QCOMPARE(f->RadioGroup1->focusPolicy(), Qt::NoFocus);
    // With autoDefault, Enter presses the focused button, not just Space.
    for (const QPushButton* button : {f->BNuevosDatos, f->BSalir})
        QVERIFY(button->autoDefault());
}

// The order matters beyond looks: nonAsciiTextsShowAsWritten fetches Estaño and Constantán by
// their positions, 5 and 8.
void TestLayout::materialListHoldsTheNineMaterialsInOrder()
{
    const QComboBox* box = FormLeyOhm->ComboBox1;
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, QString::fromUtf8("Cobre,Bronce,Oro,Aluminio,Hierro,Estaño,Platino,Plomo,Constantán").split(','));
    QVERIFY(box->isEditable());
    // Text typed into the box is not added to the list, and with no completer it is not filled in
    // either.
    QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(box->completer() == nullptr);
}

// Opened, the list is what a stock editable combo box with the same font and
// entries shows.
void TestLayout::materialListOpensAsAStockComboBoxList()
{
    QComboBox* box = FormLeyOhm->ComboBox1;
    // A child of the main window, so it inherits the same style and palette. Being a local, it is
    // destroyed before cleanup() takes the window down.
    QComboBox stock(FormLeyOhm);
    // Same size, 40 pixels lower; the width has to match because the opened list takes its width
    // from the box.
    stock.setGeometry(box->geometry().translated(0, 40));
    stock.setFont(box->font());
    stock.setEditable(true);
    stock.setInsertPolicy(box->insertPolicy());
    for (int i = 0; i < box->count(); ++i)
        stock.addItem(box->itemText(i));
    // Must follow setEditable(true), which installs a default completer along with the line edit.
    stock.setCompleter(nullptr);
    // The current entry is highlighted when the list opens, so both boxes must stand on the same
    // one.
    stock.setCurrentIndex(box->currentIndex());
    stock.show();
    QCOMPARE(box->sizeHint(), stock.sizeHint());
    QCOMPARE(box->lineEdit()->geometry(), stock.lineEdit()->geometry());

    QImage lists[2];
    QComboBox* const boxes[2] = {box, &stock};
    for (int i = 0; i < 2; ++i) {
        boxes[i]->showPopup();
        // The view's top-level window is the popup with its frame, not just the rows.
        QWidget* list = boxes[i]->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->font(), box->font());
        lists[i] = list->grab().toImage();
        // Closed before the next one opens, so that only one popup is up at a time.
        boxes[i]->hidePopup();
    }
    // Two null images compare equal, so without this check failed grabs would pass.
    QVERIFY(!lists[0].isNull());
    QCOMPARE(lists[0], lists[1]);
}

void TestLayout::nonAsciiTextsShowAsWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("written");
    QTest::newRow("Label2") << "Label2" << QString::fromUtf8("Sección(S) [mm2]:");
    QTest::newRow("RadioButton1") << "RadioButton1" << QString::fromUtf8("Longitud y Sección");
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8("Estado Introducción de datos:");
    QTest::newRow("Label5") << "Label5" << QString::fromUtf8("ENTER para pasar al siguiente campo de edición/ESC Salir");
    // The number after the space is the index of the entry in the list.
    QTest::newRow("Estaño") << "ComboBox1 5" << QString::fromUtf8("Estaño");
    QTest::newRow("Constantán") << "ComboBox1 8" << QString::fromUtf8("Constantán");
    QTest::newRow("Image1 hint") << "Image1" << QString::fromUtf8("Información");
    QTest::newRow("About caption") << "FormAcercaDe" << QString::fromUtf8("información");
}

// Finds each text where it is shown and compares it with the written form, then asks the control's
// font for each letter. The two checks catch different faults: a wrongly decoded string and a face
// that lacks the accented letters.
void TestLayout::nonAsciiTextsShowAsWritten()
{
    QFETCH(QString, where);
    QFETCH(QString, written);
    QString shown;
    QFont font;
    if (where == "FormAcercaDe") {
        shown = FormAcercaDe->windowTitle();
        font = FormAcercaDe->font();
    } else if (where == "Image1") {
        // No font is taken here, so the glyph check uses the application's default font instead of
        // one belonging to the picture.
        shown = FormLeyOhm->Image1->toolTip();
    } else if (where.startsWith("ComboBox1")) {
        shown = FormLeyOhm->ComboBox1->itemText(where.section(' ', 1).toInt());
        font = FormLeyOhm->ComboBox1->font();
    } else {
        const QWidget* w = FormLeyOhm->findChild<QWidget*>(where);
        QVERIFY(w);
        shown = ShownText(w);
        font = w->font();
    }
    QCOMPARE(shown, written);
    // The face actually used has a glyph for every letter.
    const QFontMetrics metrics(font);
    for (const QChar c : written)
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
}

// These are the pictures' own sizes, not those of the controls: the logo is 97 by 22 in a control
// of 97 by 25, and Formula1 is 72 by 42 in one of 73 by 41.
void TestLayout::picturesLoadAtTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1 information icon") << "Image1" << QSize(32, 32);
    QTest::newRow("Image2 Enter icon") << "Image2" << QSize(32, 32);
    QTest::newRow("Image3 logo") << "Image3" << QSize(97, 22);
    QTest::newRow("Image4 Enter icon") << "Image4" << QSize(32, 32);
    QTest::newRow("Image5 Enter icon") << "Image5" << QSize(32, 32);
    QTest::newRow("Formula1") << "Formula1" << QSize(72, 42);
    QTest::newRow("Formula2") << "Formula2" << QSize(66, 43);
    QTest::newRow("Formula3") << "Formula3" << QSize(67, 41);
    QTest::newRow("Image6 conductivity") << "Image6" << QSize(44, 42);
}

void TestLayout::picturesLoadAtTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const TPicture* picture = FormLeyOhm->findChild<TPicture*>(name);
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
    // Divides out the pixel ratio, so a double-density Formula1 of 144 by 84 pixels still counts
    // as 72 by 42.
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), size);
}

void TestLayout::startState()
{
    const TFormLeyOhm* f = FormLeyOhm;
    // "[]" stands in both labels only until they are first written; after Nuevos Datos the result
    // is empty and the progress reads "0%".
    QCOMPARE(Look(), (Screen{"", "", "[]", "[]", 0, f->Edit1}));
    QCOMPARE(f->Label1->text(), QString::fromUtf8("Longitud(L) [m]:"));
    QCOMPARE(f->Label2->text(), QString::fromUtf8("Sección(S) [mm2]:"));
    QCOMPARE(f->Label3->text(), QString::fromUtf8("Resistencia(R) [Ohms.]:"));
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Cobre"));
    // Shown with a decimal comma, while the state below holds the number 0.01786. The conductivity
    // is its reciprocal: 1 / 0.01786 is about 55.99.
    QCOMPARE(f->LabelResistividad->text(), QStringLiteral("0,01786"));
    QCOMPARE(f->LabelConductividad->text(), QStringLiteral("55,99"));
    QVERIFY(f->RadioButton1->isChecked());
    QVERIFY(!f->RadioButton2->isChecked());
    QVERIFY(!f->RadioButton3->isChecked());
    QVERIFY(f->Formula1->isVisible());
    QVERIFY(!f->Formula2->isVisible());
    QVERIFY(!f->Formula3->isVisible());
    QCOMPARE(f->LabelAcercaDe->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!FormAcercaDe->isVisible());
    QCOMPARE(f->Estado().Resistividad, 0.01786);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so only an
    // exact 0 passes.
    QCOMPARE(f->Estado().Dato1, 0.0);
    QCOMPARE(f->Estado().Dato2, 0.0);
}

void TestLayout::tabCyclesThroughTheFocusableControls()
{
    const TFormLeyOhm* f = FormLeyOhm;
    // Starts with the control after Edit1, which has the focus at the start, and ends on Edit1, so
    // the second round sets out from the same place and proves that the cycle closes.
    const QList<QWidget*> cycle = {f->Edit2, f->BNuevosDatos, f->BSalir, f->RadioButton1, f->ComboBox1, f->Edit1};
    for (int round = 0; round < 2; ++round) {
        for (QWidget* next : cycle) {
            Press(Qt::Key_Tab);
            QCOMPARE(Focused(), next);
        }
    }
    // Backwards too.
    for (auto it = cycle.rbegin() + 1; it != cycle.rend(); ++it) {
        // The focus is on Edit1, the last entry, so the backward walk begins one before it, at
        // ComboBox1, and ends on Edit2.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), *it);
    }
}

// Radio buttons that exclude each other count as one Tab stop, the checked one; after the mode
// change RadioButton3 takes the place RadioButton1 has in the start cycle.
void TestLayout::tabReachesOnlyTheCheckedModeButton()
{
    const TFormLeyOhm* f = FormLeyOhm;
    Click(f->RadioButton3);
    // Choosing a mode sends the focus back to the first field, which the cycle below relies on as
    // its starting point.
    QCOMPARE(Focused(), f->Edit1);
    const QList<QWidget*> cycle = {f->Edit2, f->BNuevosDatos, f->BSalir, f->RadioButton3, f->ComboBox1, f->Edit1};
    for (QWidget* next : cycle) {
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), next);
    }
}

void TestLayout::aboutWindowAsDesigned()
{
    const TFormAcercaDe* a = FormAcercaDe;
    QCOMPARE(a->parentWidget(), FormLeyOhm);
    QCOMPARE(a->size(), QSize(182, 61));
    QCOMPARE(a->minimumSize(), QSize(182, 61));
    QCOMPARE(a->maximumSize(), QSize(182, 61));
    QVERIFY(!(a->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(a->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!a->windowIcon().isNull());
    const QList<QLabel*> labels = a->findChildren<QLabel*>();
    // With exactly three labels in the window, the loop below covers them all.
    QCOMPARE(labels.size(), 3);
    const QList<QPoint> places = {{8, 8}, {8, 24}, {8, 40}};
    const QList<const QLabel*> order = {a->Label1, a->Label2, a->Label3};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(order[i]->pos(), places[i]);
        QVERIFY(order[i]->font().bold());
        QCOMPARE(order[i]->font().pixelSize(), 11);
        QVERIFY(!order[i]->text().isEmpty());
        // The window cannot grow, so a text too long for its 182 by 61 pixels would be cut off;
        // this catches it.
        QVERIFY(a->rect().contains(order[i]->geometry()));
    }
    QCOMPARE(a->Label1->text(), QStringLiteral("Tavolen"));
    QVERIFY(a->findChildren<QAbstractButton*>().isEmpty());
}

// Gives code outside this file a way to create the test, whose class is defined only here.
std::unique_ptr<QObject> MakeLayoutTest()
{
    // Converts to a pointer to QObject, whose virtual destructor makes deleting through the base
    // correct.
    return std::make_unique<TestLayout>();
}

#include "tst_layout.moc"
