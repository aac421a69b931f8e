#pragma once

#include "platform/controls.h"

#include <QIcon>

// Building blocks that the main window and the bar-code window lay out alike.

// A step button's arrow, drawn here: the style's own are looked up in the
// desktop's icon themes, which slows the start.
QIcon stepArrow(Qt::ArrowType direction);

inline void setForeColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

// The inventory-number steps in `frame`: a captioned column of up and down arrows
// per power of ten, 10000 to 1, "+" and "-" before the rows; named alike in both windows.
template <typename Window> void makeInventorySteps(Window& window, QWidget* frame)
{
    constexpr int Up = 510, Down = 900;
    struct Step {
        Label*& label;
        CommandButton*& up;
        CommandButton*& down;
        const char* caption; // also the end of the three controls' names
    };
    const Step steps[] = {
        { window.Lbl_10000, window.Cmd_UpInvNr10000, window.Cmd_DownInvNr10000, "10000" },
        { window.Lbl_1000, window.Cmd_UpInvNr1000, window.Cmd_DownInvNr1000, "1000" },
        { window.Lbl_100, window.Cmd_UpInvNr100, window.Cmd_DownInvNr100, "100" },
        { window.Lbl_10, window.Cmd_UpInvNr10, window.Cmd_DownInvNr10, "10" },
        { window.Lbl_1, window.Cmd_UpInvNr1, window.Cmd_DownInvNr1, "1" },
    };
    const QIcon upArrow = stepArrow(Qt::UpArrow);
    const QIcon downArrow = stepArrow(Qt::DownArrow);
    int left = 420;
    for (const Step& step : steps) {
        // The caption may take the whole column, the gap to the next included.
        const QByteArray caption(step.caption);
        step.label = placed<Label>(frame, "Lbl_" + caption, left, 240, 600, 240, QString::fromLatin1(caption));
        step.label->setAlignment(Qt::AlignCenter);
        step.up = placed<CommandButton>(frame, "Cmd_UpInvNr" + caption, left, Up, 570, 330);
        step.up->setIcon(upArrow);
        step.down = placed<CommandButton>(frame, "Cmd_DownInvNr" + caption, left, Down, 570, 330);
        step.down->setIcon(downArrow);
        left += 600;
    }
    window.Lbl_Plus = placed<Label>(frame, "Lbl_Plus", 120, Up, 240, 330, QStringLiteral("+"));
    window.Lbl_Minus = placed<Label>(frame, "Lbl_Minus", 120, Down, 240, 330, QStringLiteral("-"));
}
