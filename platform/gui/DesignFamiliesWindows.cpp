#include "platform/gui/DesignFamilies.h"

#include <QFont>
#include <QString>
#include <QStringList>

void UseThePlatformsDesignFamilies()
{
    // Windows has the design fonts. A substitute is used where the family
    // asked for is missing, which the look-alikes are unless a user
    // installed them. Current Windows maps MS Sans Serif, a bitmap font, to
    // Microsoft Sans Serif; both are named so that either is found.
    QFont::insertSubstitution(QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"));
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")});
}
