/*
 * Builds a small modal dialog with a number box, a message and two buttons, and reports the choice
 * through a flag on the main window. Continue just closes the dialog and leaves the flag as it
 * was, while Cancel closes it and clears the flag. The number is not read here; it stays in the
 * text box.
 */
#include "store/Frm_MaximumEntries.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "platform/geometry.h"

#include <QPalette>

namespace {

const QColor kCyan(0, 255, 255);

void paintButton(CommandButton* button)
{
    setBackColor(button, kCyan);
    QPalette face = button->palette();
    face.setColor(QPalette::Button, kCyan);
    button->setPalette(face);
    setFontSizeAndBold(button, 13.5, true);
    // With autoDefault off for both buttons, Enter in the number box presses neither of them.
    button->setAutoDefault(false);
}

} // namespace

Frm_MaximumEntries::Frm_MaximumEntries(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_MaximumEntries"));
    setWindowTitle(QStringLiteral("Set Maximum Number of Openings."));
    setModal(true);
    resize(platform::twips(4875), platform::twips(2235));
    setFontSize(this, 8.25);
    setBackColor(this, kCyan);

    Txt_MaximumOpenings = placed<TextBox>(this, "Txt_MaximumOpenings", 1580, 120, 1455, 615);
    Txt_MaximumOpenings->setAlignment(Qt::AlignCenter);
    setFontSizeAndBold(Txt_MaximumOpenings, 24, true);

    // The label ends at 800 + 735 = 1535 twips and the buttons start at 1560, so it has no room to
    // grow downwards.
    Lbl_Message = placed<Label>(this, "Lbl_Message", 120, 800, 4575, 735,
        QStringLiteral("Change the above number indicating the maximum numbers of openings in your inventory or "
                       "accept the above.  Click CONTINUE or CANCEL to proceed."));
    Lbl_Message->setWordWrap(true);
    Lbl_Message->setFrameShape(QFrame::Box);
    setBackColor(Lbl_Message, QColor(192, 255, 255));
    setFontBold(Lbl_Message, true);
    // Narrower letters keep the design's four lines inside the label.
    QFont narrow = Lbl_Message->font();
    narrow.setStretch(QFont::SemiCondensed);
    Lbl_Message->setFont(narrow);

    Cmd_Continue = placed<CommandButton>(this, "Cmd_Continue", 480, 1560, 1575, 615, QStringLiteral("&Continue"));
    Cmd_Cancel = placed<CommandButton>(this, "Cmd_Cancel", 2640, 1560, 1695, 615, QStringLiteral("C&ancel"));
    paintButton(Cmd_Continue);
    paintButton(Cmd_Cancel);

    connect(Cmd_Continue, &QPushButton::clicked, this, &Frm_MaximumEntries::Cmd_Continue_Click);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &Frm_MaximumEntries::Cmd_Cancel_Click);
}

void Frm_MaximumEntries::Cmd_Continue_Click()
{
    accept();
}

void Frm_MaximumEntries::Cmd_Cancel_Click()
{
    // The base class is named on purpose: this class's own reject() calls this handler, so a plain
    // reject() would recurse without end.
    QDialog::reject();
    Forms::Vistrel().LoadMaxEntriesContinue = false;
}
