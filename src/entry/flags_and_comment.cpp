/*
 * Keeps the check boxes, the comment and the initials consistent while they are edited. The
 * handlers run from change signals and often write to controls themselves, so they are built to
 * survive being entered again: by guard flags for the gender, by an early return for the sizes and
 * the texts. The Progressive latch is shared with the lens entry, which saves and restores it
 * around a double-click.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/comment_rules.h"

#include <QTextCursor>

#include <algorithm>
#include <array>
#include <initializer_list>

void Frm_Vistrel::genderClicked(Gender clicked)
{
    // Both arrays are indexed by the Gender value, so their order must follow the enum.
    const std::array<CheckBox*, 4> boxes { Chk_Male, Chk_Female, Chk_Either, Chk_Child };
    const std::array<bool*, 4> guards { &IgnoreMaleClick, &IgnoreFemaleClick, &IgnoreEitherClick, &IgnoreChildClick };
    const auto index = static_cast<std::size_t>(clicked);
    if (*guards[index])
        return;
    // The other boxes' handlers stand still while this one sets them.
    for (std::size_t i = 0; i < guards.size(); ++i) {
        if (i != index)
            *guards[i] = true;
    }
    // Example: ticking Child unticks Male, Female and Either, and their handlers return at once on
    // their raised guards.
    if (boxes[index]->value() == 1) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (i != index)
                boxes[i]->setValue(0);
        }
    } else {
        // Unticked, the tick moves to Male, or to Female from Male itself.
        const Gender next = clicked == Gender::Male ? Gender::Female : Gender::Male;
        boxes[static_cast<std::size_t>(next)]->setValue(1);
        // The clicked box is already unticked here, so writing 0 to it again raises no signal;
        // that is why its own guard can stay down.
        Chk_Child->setValue(0);
        if (clicked == Gender::Either)
            Chk_Female->setValue(0);
        if (clicked == Gender::Child) {
            Chk_Female->setValue(0);
            Chk_Either->setValue(0);
        }
    }
    // The guards must come down on the way out, or the other boxes would ignore the operator from
    // then on; a new early return above would have to lower them too.
    for (std::size_t i = 0; i < guards.size(); ++i) {
        if (i != index)
            *guards[i] = false;
    }
}

void Frm_Vistrel::sizeTicked(CheckBox* size)
{
    // An untick changes nothing else, so all three sizes may be empty, and the unticks made below
    // have no further effect.
    if (size->value() != 1)
        return;
    for (CheckBox* other : { Chk_Small, Chk_Medium, Chk_Large }) {
        if (other != size)
            other->setValue(0);
    }
}

void Frm_Vistrel::Chk_Progressive_Click()
{
    // Only a tick raises the latch; unticking Progressive leaves it up, and a change of the
    // bi/trifocal box lowers it.
    if (pairOnScreen().mark(PairMark::Progressive))
        ProgressiveLatched = true;
}

void Frm_Vistrel::Chk_Bi_Trifocal_Click()
{
    ProgressiveLatched = false;
}

void Frm_Vistrel::Txt_comment_Change()
{
    const QString text = pairOnScreen().Comment;
    // The caret is read before the text is replaced, since setText moves it.
    const int caret = Txt_comment->textCursor().position();
    const entry::CommentText oneLine = entry::commentOnOneLine(text, caret);
    if (oneLine.text == text)
        return;
    Txt_comment->setText(oneLine.text);
    QTextCursor cursor = Txt_comment->textCursor();
    // A position past the end would be refused by the cursor, so it is held to the length of the
    // new text.
    cursor.setPosition(std::min(oneLine.caret, int(oneLine.text.size())));
    Txt_comment->setTextCursor(cursor);
}

void Frm_Vistrel::Txt_comment_DblClick()
{
    Txt_comment->setText(QString());
}

void Frm_Vistrel::Txt_Initials_Change()
{
    const QString text = pairOnScreen().Initials;
    // The cut text raises the change again, but it is then no longer too long, so the nested call
    // writes nothing.
    if (text.size() > entry::InitialsLength)
        Txt_Initials->setText(text.left(entry::InitialsLength));
}

void Frm_Vistrel::Txt_Initials_DblClick()
{
    Txt_Initials->setText(QString());
}

QString Frm_Vistrel::ExtendCommentField(const QString& Comment)
{
    const PairValues shown = pairOnScreen();
    // The text to extend comes from the caller, while whether a comment exists is judged by the
    // box on screen; the two can differ.
    const entry::TagInputs in { Comment, shown.Comment.isEmpty(), shown.Initials, Chk_Enter->value() == 1,
        TypeLensmeter, ExtendCommentOK };
    return entry::commentTag(in, CommentTagged);
}
