#include "platform/gui/Application.h"

#include "platform/gui/DesignFamilies.h"
#include "platform/gui/DesignFonts.h"
#include "platform/gui/Picture.h"
#include "platform/gui/StartupWork.h"
#include "platform/gui/UserLocale.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include <string_view>

TApplication* Application = nullptr;

QString TitleFromProgramPath(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ExceptionBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

TApplication::TApplication(int& argc, char** argv, TStartupWork* startupWork) : QApplication(argc, argv)
{
    Application = this;
    if (startupWork)
        startupWork->Wait();
    // The windows' places and sizes are fixed to the pixel, so a desktop's
    // style (Plasma's, GTK's, QT_STYLE_OVERRIDE) must not draw their
    // controls; its palette still colours them. A Qt built without Fusion
    // keeps the platform's style.
    setStyle(QStringLiteral("Fusion"));
    UseThePlatformsDesignFamilies();
    UseDesignFaceForApplication();
    title_ = TitleFromProgramPath(applicationFilePath().isEmpty() ? QString::fromLocal8Bit(argv[0])
                                                                   : applicationFilePath());
    setWindowIcon(PictureIcon(QStringLiteral(":/pictures/computer.png")));
    readFormatSettings();
}

TApplication::~TApplication()
{
    if (Application == this)
        Application = nullptr;
}

void TApplication::ShowException(const std::exception& e)
{
    QMessageBox box(QMessageBox::Critical, title_, ExceptionBoxText(QString::fromUtf8(e.what())),
                    QMessageBox::Ok, activeWindow());
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Last resort. The handlers the windows bind run inside the guard of
    // EventGuard.h, which stops an exception before it reaches Qt's frames.
    // One from code no guard covers (an overridden event handler, an event
    // filter) gets here only after unwinding through Qt's event delivery,
    // which is not written for exceptions and may skip its own clean-ups on
    // the way: the error box is shown, but Qt's state is not vouched for.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        readFormatSettings();
    return QApplication::event(event);
}

void TApplication::readFormatSettings()
{
    const QLocale user = UserNumericLocale();
    const QByteArray decimal = user.decimalPoint().toUtf8();
    const QByteArray thousands = user.groupSeparator().toUtf8();
    const TFormatSettings settings = FormatSettingsFromSeparators(
        std::string_view(decimal.constData(), static_cast<std::size_t>(decimal.size())),
        std::string_view(thousands.constData(), static_cast<std::size_t>(thousands.size())));
    formatSettings_ = settings;
}
