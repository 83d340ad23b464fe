// What a screen reader finds in the windows, walking their accessibility
// tree as the desktop's bridge does: a name for every control it stops at,
// labels read as shown, entry fields named by the quantity they hold in the
// chosen mode, pictures as graphics and decoration passed over.
#include "tests/ui/WindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Every interface below root, children first reached first, as a reader
// walking the tree meets them.
QList<QAccessibleInterface*> Walk(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        found << child;
        found << Walk(child);
    }
    return found;
}

// The interface the tree gives for a control of the window, or null when the
// walk does not reach it.
QAccessibleInterface* Reached(QWidget* window, const QString& name)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return nullptr;
    for (QAccessibleInterface* iface : Walk(root))
        if (iface->object() && iface->object()->objectName() == name && iface->object()->parent() == window)
            return iface;
    return nullptr;
}

QString Name(QAccessibleInterface* iface)
{
    return iface->text(QAccessible::Name);
}

// What a reader says first for a control: the label tied to it when there
// is one (how the desktop names a material box whose own name is its
// value), otherwise its name.
QString Heard(QAccessibleInterface* iface)
{
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return Name(labels.first().first);
    return Name(iface);
}

// Every label of the window reads exactly the text it shows, and every
// control a reader can stop at (focusable) and every picture has a name.
void CheckLabelsAndNames(QWidget* window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    QVERIFY(!Name(root).isEmpty());
    int controls = 0;
    for (QAccessibleInterface* iface : Walk(root)) {
        QObject* object = iface->object();
        if (!object || object->parent() != window)
            continue;  // parts of a control, such as the material list
        ++controls;
        const QByteArray where = object->objectName().toUtf8();
        if (auto* label = qobject_cast<QLabel*>(object)) {
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QVERIFY2(Name(iface) == label->text(), where + ": " + Name(iface).toUtf8());
        }
        const bool picture = iface->role() == QAccessible::Graphic || object->inherits("TPicture");
        if (iface->state().focusable || picture)
            QVERIFY2(!Heard(iface).isEmpty(), where);
    }
    // Nothing of the window is left out of the tree.
    QCOMPARE(controls, int(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()
                           - window->findChildren<QDialog*>(Qt::FindDirectChildrenOnly).size()));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindowsCheckingNoStrayModal(); }

    void everyControlIsNamedAndLabelsReadTheirText();
    void whatAReaderHears_data();
    void whatAReaderHears();
    void entryFieldsAreNamedByTheModesQuantities_data();
    void entryFieldsAreNamedByTheModesQuantities();
    void labelsReadTheResultOfACalculation();
    void informationPictureCanBePressedAndTheAboutWindowIsRead();
};

void TestAccessibility::everyControlIsNamedAndLabelsReadTheirText()
{
    CheckLabelsAndNames(FormLeyOhm);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(FormLeyOhm);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(Name(root), QStringLiteral("Ferquil"));
}

void TestAccessibility::whatAReaderHears_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* control, QAccessible::Role role, const char* heard, const char* description) {
        QTest::newRow(control) << QString::fromLatin1(control) << role << QString::fromUtf8(heard)
                               << QString::fromUtf8(description);
    };
    row("Edit1", QAccessible::EditableText, "Longitud, metros", "Escriba el valor y pulse Intro");
    row("Edit2", QAccessible::EditableText, "Sección, milímetros cuadrados", "Escriba el valor y pulse Intro");
    // Accelerator marks are not read.
    row("BNuevosDatos", QAccessible::Button, "Nuevos Datos", "Borrar");
    row("BSalir", QAccessible::Button, "Salir/ESC", "Salir Programa Ferquil");
    row("RadioGroup1", QAccessible::Grouping, "Datos de partida", "Seleccionar los datos de partida");
    // The mode buttons are not children of their group; they name it.
    row("RadioButton1", QAccessible::RadioButton, "Longitud y Sección", "Datos de partida");
    row("RadioButton2", QAccessible::RadioButton, "Resistencia y Sección", "Datos de partida");
    row("RadioButton3", QAccessible::RadioButton, "Longitud y Resistencia", "Datos de partida");
    row("ComboBox1", QAccessible::ComboBox, "Material", "");
    row("ProgressBar1", QAccessible::ProgressBar, "Estado de la introducción de datos", "");
    // A click on the information picture opens the About window.
    row("Image1", QAccessible::Button, "Información", "Abre la ventana de información");
    row("Image2", QAccessible::Graphic, "Tecla Intro", "");
    row("Image3", QAccessible::Graphic, "Logotipo de Tavolen", "Tavolen: Programa Ferquil");
    row("Image4", QAccessible::Graphic, "Tecla Intro", "");
    row("Image5", QAccessible::Graphic, "Tecla Intro", "");
    row("Formula1", QAccessible::Graphic, "Fórmula R = ρ · L / S", "");
    row("Formula2", QAccessible::Graphic, "Fórmula L = R · S / ρ", "");
    row("Formula3", QAccessible::Graphic, "Fórmula S = ρ · L / R", "");
    row("Image6", QAccessible::Graphic, "Conductividad 1 / ρ", "");
    row("LabelResultado", QAccessible::StaticText, "[]", "Resultado del cálculo");
    row("LabelBar", QAccessible::StaticText, "[]", "Progreso de la introducción de datos");
    row("LabelResistividad", QAccessible::StaticText, "0,01786", "Resistividad del material");
    row("LabelConductividad", QAccessible::StaticText, "55,99", "Conductividad del material");
    row("LabelAcercaDe", QAccessible::StaticText, "[i]", "Información");
    // Decoration: fillers and a separator, which readers pass over.
    row("Shape1", QAccessible::Whitespace, "", "");
    row("Shape2", QAccessible::Whitespace, "", "");
    row("Shape3", QAccessible::Whitespace, "", "");
    row("Panel1", QAccessible::Separator, "", "");
}

void TestAccessibility::whatAReaderHears()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, heard);
    QFETCH(QString, description);
    QAccessibleInterface* iface = Reached(FormLeyOhm, control);
    QVERIFY2(iface, "not reached from the window");
    QCOMPARE(iface->role(), role);
    QCOMPARE(Heard(iface), heard);
    QCOMPARE(iface->text(QAccessible::Description), description);
    if (role == QAccessible::Whitespace || role == QAccessible::Separator)
        QCOMPARE(iface->childCount(), 0);
}

void TestAccessibility::entryFieldsAreNamedByTheModesQuantities_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<QString>("formula");
    const QString section = QString::fromUtf8("Sección, milímetros cuadrados");
    QTest::newRow("Longitud y Sección") << "RadioButton1" << "Longitud, metros" << section << "Formula1";
    QTest::newRow("Resistencia y Sección") << "RadioButton2" << "Resistencia, ohmios" << section << "Formula2";
    QTest::newRow("Longitud y Resistencia") << "RadioButton3" << "Longitud, metros" << "Resistencia, ohmios"
                                            << "Formula3";
}

void TestAccessibility::entryFieldsAreNamedByTheModesQuantities()
{
    QFETCH(QString, button);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);
    QFETCH(QString, formula);
    // From each other mode in turn, so every switch renames the fields.
    for (const char* from : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        if (button == QLatin1String(from))
            continue;
        Click(FormLeyOhm->findChild<QRadioButton*>(QLatin1String(from)));
        Click(FormLeyOhm->findChild<QRadioButton*>(button));
        QVERIFY(FormLeyOhm->findChild<QRadioButton*>(button)->isChecked());
        QCOMPARE(Name(Reached(FormLeyOhm, "Edit1")), edit1);
        QCOMPARE(Name(Reached(FormLeyOhm, "Edit2")), edit2);
        // The reader hears the field that now has the focus by its new name.
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(FormLeyOhm)->focusChild();
        QVERIFY(focus);
        QCOMPARE(Name(focus), edit1);
        // Only the formula on show is there for a reader.
        for (const char* picture : {"Formula1", "Formula2", "Formula3"})
            QCOMPARE(Reached(FormLeyOhm, picture)->state().invisible, formula != QLatin1String(picture));
        CheckLabelsAndNames(FormLeyOhm);
    }
}

void TestAccessibility::labelsReadTheResultOfACalculation()
{
    QAccessibleInterface* progress = Reached(FormLeyOhm, "ProgressBar1");
    QVERIFY(progress && progress->valueInterface());
    EnterValue("25");
    QCOMPARE(Name(Reached(FormLeyOhm, "LabelBar")), QStringLiteral("50%"));
    QCOMPARE(progress->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(progress->valueInterface()->maximumValue().toInt(), 2);
    EnterValue("1.5");
    // The reader hears the value, not a name that hides it.
    QCOMPARE(Name(Reached(FormLeyOhm, "LabelResultado")), QStringLiteral("0,30 Ohms"));
    QCOMPARE(Name(Reached(FormLeyOhm, "LabelBar")), QStringLiteral("100%"));
    QCOMPARE(progress->valueInterface()->currentValue().toInt(), 2);
    QAccessibleInterface* edit1 = Reached(FormLeyOhm, "Edit1");
    QCOMPARE(Name(edit1), QStringLiteral("Longitud, metros"));
    QCOMPARE(edit1->text(QAccessible::Value), QStringLiteral("25 m"));
    QCOMPARE(Reached(FormLeyOhm, "Edit2")->text(QAccessible::Value), QStringLiteral("1,5 mm2"));
    CheckLabelsAndNames(FormLeyOhm);

    PickMaterial(QStringLiteral("Oro"));
    QCOMPARE(Reached(FormLeyOhm, "ComboBox1")->text(QAccessible::Value), QStringLiteral("Oro"));
    QCOMPARE(Heard(Reached(FormLeyOhm, "ComboBox1")), QStringLiteral("Material"));
    CheckLabelsAndNames(FormLeyOhm);
}

void TestAccessibility::informationPictureCanBePressedAndTheAboutWindowIsRead()
{
    // Only the picture a click does something on offers to be pressed.
    for (const char* picture : {"Image2", "Image3", "Formula1", "Image6"}) {
        QAccessibleActionInterface* actions = Reached(FormLeyOhm, picture)->actionInterface();
        QVERIFY(!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QAccessibleActionInterface* press = Reached(FormLeyOhm, "Image1")->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QString title;
    QAccessible::Role role = QAccessible::NoRole;
    QStringList heard;
    ModalWindowWatcher watcher([&](QWidget* window) {
        QAccessibleInterface* about = QAccessible::queryAccessibleInterface(window);
        title = Name(about);
        role = about->role();
        for (QAccessibleInterface* iface : Walk(about))
            heard << Name(iface);
        window->close();
    });
    QVERIFY(!FormAcercaDe->isVisible());
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY2(watcher.seen(), "the About window did not show");
    QVERIFY(!FormAcercaDe->isVisible());
    ReturnToMainWindow();
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(title, QString::fromUtf8("información"));
    const TFormAcercaDe* a = FormAcercaDe;
    QCOMPARE(heard, (QStringList{a->Label1->text(), a->Label2->text(), a->Label3->text()}));
    QCOMPARE(heard.first(), QStringLiteral("Tavolen"));
    CheckLabelsAndNames(FormAcercaDe);
}

std::unique_ptr<QObject> MakeAccessibilityTest()
{
    return std::make_unique<TestAccessibility>();
}

#include "tst_accessibility.moc"
