#pragma once

#include "platform/controls.h"

#include <QIcon>

#include <utility>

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

// The inventory-number steps in `frame`: a column per power of ten, 10000 to
// 1, with its caption over an up and a down arrow, and "+" and "-" before the
// two rows. Both windows name these controls alike.
template <typename Window> void makeInventorySteps(Window& window, QWidget* frame)
{
    constexpr int Up = 510, Down = 900;
    struct Step {
        Label*& label;
        const char* labelName;
        const char* caption;
        CommandButton*& up;
        const char* upName;
        CommandButton*& down;
        const char* downName;
    };
    const Step steps[] = {
        { window.Lbl_10000, "Lbl_10000", "10000", window.Cmd_UpInvNr10000, "Cmd_UpInvNr10000",
            window.Cmd_DownInvNr10000, "Cmd_DownInvNr10000" },
        { window.Lbl_1000, "Lbl_1000", "1000", window.Cmd_UpInvNr1000, "Cmd_UpInvNr1000", window.Cmd_DownInvNr1000,
            "Cmd_DownInvNr1000" },
        { window.Lbl_100, "Lbl_100", "100", window.Cmd_UpInvNr100, "Cmd_UpInvNr100", window.Cmd_DownInvNr100,
            "Cmd_DownInvNr100" },
        { window.Lbl_10, "Lbl_10", "10", window.Cmd_UpInvNr10, "Cmd_UpInvNr10", window.Cmd_DownInvNr10,
            "Cmd_DownInvNr10" },
        { window.Lbl_1, "Lbl_1", "1", window.Cmd_UpInvNr1, "Cmd_UpInvNr1", window.Cmd_DownInvNr1, "Cmd_DownInvNr1" },
    };
    const QIcon upArrow = stepArrow(Qt::UpArrow);
    const QIcon downArrow = stepArrow(Qt::DownArrow);
    int left = 420;
    for (const Step& step : steps) {
        // The caption may take the whole column, the gap to the next included.
        step.label = placed<Label>(frame, step.labelName, left, 240, 600, 240, QString::fromLatin1(step.caption));
        step.label->setAlignment(Qt::AlignCenter);
        step.up = placed<CommandButton>(frame, step.upName, left, Up, 570, 330);
        step.up->setIcon(upArrow);
        step.down = placed<CommandButton>(frame, step.downName, left, Down, 570, 330);
        step.down->setIcon(downArrow);
        left += 600;
    }
    window.Lbl_Plus = placed<Label>(frame, "Lbl_Plus", 120, Up, 240, 330, QStringLiteral("+"));
    window.Lbl_Minus = placed<Label>(frame, "Lbl_Minus", 120, Down, 240, 330, QStringLiteral("-"));
}
