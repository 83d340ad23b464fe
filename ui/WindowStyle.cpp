/*
 * Adjusts fonts, label sizes, text colour and position on widgets that already exist, keeping no
 * state between calls.
 */
#include "ui/WindowStyle.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

void UsePixelFonts(QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Widgets that only inherit their font follow their parent's.
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        const double points = font.pointSizeF();
        // Fonts already sized in pixels report -1, so a repeated call changes nothing.
        if (points <= 0)
            continue;
        // 8 points give 10.67, rounded to 11 pixels.
        font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
        widget->setFont(font);
    }
}

void FitLabelsToText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        label->adjustSize();
}

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void SetFontColour(QLabel* label, const QColor& colour)
{
    // Starting from the current palette keeps its other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void CentreOnDesktop(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar, and move() places the frame's corner.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
