#include "platform/gui/Application.h"

#include "platform/gui/DesignFonts.h"
#include "platform/gui/Picture.h"
#include "platform/gui/StylePictures.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

TApplication* Application = nullptr;

namespace {

// The user's numeric locale, read afresh from the environment as Qt's own
// system locale does on Unix (LC_ALL, then LC_NUMERIC, then LANG), because
// QLocale::system() is read once per process and would miss a change.
QLocale userNumericLocale()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value);
    }
    return QLocale::c();
}

// Written numbers are single-byte text. A space-like separator (fr_FR groups
// with U+202F) is written as a plain space; any other wider one falls back.
char separatorChar(const QString& separator, char fallback)
{
    if (separator.size() != 1)
        return fallback;
    const QChar c = separator.front();
    if (c.unicode() < 0x80)
        return static_cast<char>(c.unicode());
    return c.isSpace() ? ' ' : fallback;
}

} // namespace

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

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Application = this;
    SubstituteDesignFonts();
    UseDesignFaceForApplication();
    title_ = TitleFromProgramPath(applicationFilePath().isEmpty() ? QString::fromLocal8Bit(argv[0])
                                                                   : applicationFilePath());
    setWindowIcon(PictureIcon(QStringLiteral(":/pictures/computer.png")));
    CacheStylePictures();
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
    // Last resort: handlers are guarded where they are bound, but an exception
    // from any other code must still not unwind into Qt's frames.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        readFormatSettings();
        emit formatSettingsChanged();
    }
    return QApplication::event(event);
}

void TApplication::readFormatSettings()
{
    const QLocale user = userNumericLocale();
    const TFormatSettings defaults;
    TFormatSettings settings;
    settings.DecimalSeparator = separatorChar(user.decimalPoint(), defaults.DecimalSeparator);
    settings.ThousandSeparator = separatorChar(user.groupSeparator(), defaults.ThousandSeparator);
    // Two equal separators would make written numbers ambiguous.
    if (settings.ThousandSeparator == settings.DecimalSeparator)
        settings.ThousandSeparator = settings.DecimalSeparator == ',' ? '.' : ',';
    formatSettings_ = settings;
}
