#include "entry/Frm_Vistrel.h"

#include "entry/comment_rules.h"

#include <QTextCursor>

#include <array>
#include <initializer_list>

namespace {

// Sets the guards of the other gender boxes while their values change, so
// only the box clicked decides.
class GuardOthers {
public:
    GuardOthers(bool* first, bool* second, bool* third)
        : m_guards { first, second, third }
    {
        for (bool* guard : m_guards)
            *guard = true;
    }
    ~GuardOthers()
    {
        for (bool* guard : m_guards)
            *guard = false;
    }

private:
    std::array<bool*, 3> m_guards;
};

void untick(std::initializer_list<CheckBox*> boxes)
{
    for (CheckBox* box : boxes)
        box->setValue(0);
}

} // namespace

void Frm_Vistrel::Chk_Male_Click()
{
    if (IgnoreMaleClick)
        return;
    const GuardOthers guard { &IgnoreFemaleClick, &IgnoreEitherClick, &IgnoreChildClick };
    if (Chk_Male->value() == 1) {
        untick({ Chk_Female, Chk_Either, Chk_Child });
    } else {
        Chk_Female->setValue(1);
        untick({ Chk_Child });
    }
}

void Frm_Vistrel::Chk_Female_Click()
{
    if (IgnoreFemaleClick)
        return;
    const GuardOthers guard { &IgnoreMaleClick, &IgnoreEitherClick, &IgnoreChildClick };
    if (Chk_Female->value() == 1) {
        untick({ Chk_Male, Chk_Either, Chk_Child });
    } else {
        Chk_Male->setValue(1);
        untick({ Chk_Child });
    }
}

void Frm_Vistrel::Chk_Either_Click()
{
    if (IgnoreEitherClick)
        return;
    const GuardOthers guard { &IgnoreMaleClick, &IgnoreFemaleClick, &IgnoreChildClick };
    if (Chk_Either->value() == 1) {
        untick({ Chk_Male, Chk_Female, Chk_Child });
    } else {
        Chk_Male->setValue(1);
        untick({ Chk_Female, Chk_Child });
    }
}

void Frm_Vistrel::Chk_Child_Click()
{
    if (IgnoreChildClick)
        return;
    const GuardOthers guard { &IgnoreMaleClick, &IgnoreFemaleClick, &IgnoreEitherClick };
    if (Chk_Child->value() == 1) {
        untick({ Chk_Male, Chk_Female, Chk_Either });
    } else {
        Chk_Male->setValue(1);
        untick({ Chk_Female, Chk_Either });
    }
}

void Frm_Vistrel::sizeTicked(CheckBox* size)
{
    if (size->value() != 1)
        return;
    for (CheckBox* other : { Chk_Small, Chk_Medium, Chk_Large }) {
        if (other != size)
            other->setValue(0);
    }
}

void Frm_Vistrel::Chk_Progressive_Click()
{
    if (Chk_Progressive->value() == 1)
        ProgressiveLatched = true;
}

void Frm_Vistrel::Chk_Bi_Trifocal_Click()
{
    ProgressiveLatched = false;
}

void Frm_Vistrel::Txt_comment_Change()
{
    const QString text = Txt_comment->text();
    const int caret = Txt_comment->textCursor().position();
    const entry::CommentText oneLine = entry::commentOnOneLine(text, caret);
    if (oneLine.text == text)
        return;
    Txt_comment->setText(oneLine.text);
    QTextCursor cursor = Txt_comment->textCursor();
    cursor.setPosition(std::min(oneLine.caret, int(oneLine.text.size())));
    Txt_comment->setTextCursor(cursor);
}

void Frm_Vistrel::Txt_comment_DblClick()
{
    Txt_comment->setText(QString());
}

void Frm_Vistrel::Txt_Initials_Change()
{
    const QString text = Txt_Initials->text();
    if (text.size() > entry::InitialsLength)
        Txt_Initials->setText(text.left(entry::InitialsLength));
}

void Frm_Vistrel::Txt_Initials_DblClick()
{
    Txt_Initials->setText(QString());
}

QString Frm_Vistrel::ExtendCommentField(const QString& Comment)
{
    const entry::TagInputs in { Comment, Txt_comment->text().isEmpty(), Txt_Initials->text(), Chk_Enter->value() == 1,
        TypeLensmeter, ExtendCommentOK };
    return entry::commentTag(in, CommentTagged);
}
