/*
 * Carries out the buttons that act on a whole lens or on both eyes: the same value for both, copy,
 * clear and transpose. Where a whole lens is written, the boxes are filled in one pass and the
 * held texts in a second, because an add box's change handler writes the held add in between. The
 * checks come last, once the lens is complete, so that stars are judged on its final values.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "texts/text_numbers.h"

using entry::LensBox;

void Frm_Vistrel::clickBoth(LensBox first)
{
    // The value stays in the keypad box, so both boxes take the same one.
    takeKeypadValue(first);
    // The first call left its box code in lastFieldEntered, which is the twin of this box, so the
    // plus mark is lowered here.
    takeKeypadValue(entry::twinOf(first));
}

void Frm_Vistrel::Cmd_BothSame_Click()
{
    const auto copyLens = [this](bool toLeft) {
        for (int field = 0; field < 4; ++field) {
            const LensBox to = entry::boxOf(static_cast<entry::LensField>(field), toLeft);
            TextBox* box = lensBox(to);
            box->setText(lensBox(entry::twinOf(to))->text());
            colourLensBox(box);
        }
        for (int field = 0; field < 4; ++field) {
            const LensBox to = entry::boxOf(static_cast<entry::LensField>(field), toLeft);
            // Copied from held text to held text, not from the boxes: a stored zero cylinder shows
            // as empty, yet its cylinder and axis are carried over.
            lensVariable(to) = lensVariable(entry::twinOf(to));
        }
        // A faulty source value gets its star on this lens too.
        CheckAll(lensSideOf(toLeft));
    };
    // The sphere alone decides whether a lens counts as empty; other fields it may hold are
    // overwritten. With both spheres filled nothing is copied.
    if (pairOnScreen().RightSphere.isEmpty())
        copyLens(false);
    // Read from the screen again after the first copy: a right lens just filled from the left
    // leaves this test false.
    if (pairOnScreen().LeftSphere.isEmpty())
        copyLens(true);
}

void Frm_Vistrel::clearLens(bool left)
{
    for (int field = 0; field < 4; ++field) {
        const LensBox box = entry::boxOf(static_cast<entry::LensField>(field), left);
        lensBox(box)->setText(QString());
        setBackColor(lensBox(box), LightGrey());
    }
    for (int field = 0; field < 4; ++field)
        lensVariable(entry::boxOf(static_cast<entry::LensField>(field), left)).clear();
    CheckAll(lensSideOf(left));
    // Emptying one lens of a pair is not enough; the pair leaves the screen only when no sphere is
    // shown any more.
    if (!pairOnScreen().sphereShown())
        pairLeftScreen();
}

void Frm_Vistrel::transposeLens(bool left)
{
    // References into the held pair, so the new values are worked out from what would be saved,
    // and assigning below changes it.
    QString& sphere = left ? LeftSphere : RightSphere;
    QString& cylinder = left ? LeftCylinder : RightCylinder;
    QString& axis = left ? LeftAxis : RightAxis;
    if (sphere.isEmpty())
        return;
    if (const auto wrong = entry::notTransposable(sphere, cylinder, axis)) {
        // Indexed by the field that notTransposable reports, so sphere, cylinder and axis must
        // keep this order. The lens is left unchanged.
        const int reasons[] = { TextNr::SphereNotNumeric, TextNr::CylinderNotNumeric, TextNr::AxisNotNumeric };
        showStatusRefusal(lensText(left, reasons[static_cast<int>(*wrong)]));
        return;
    }
    const auto transposed = entry::transpose(sphere, cylinder, axis);
    if (!transposed)
        return;
    // The three held texts change only once a complete result is there, so a failed transposition
    // leaves no half-changed lens.
    sphere = transposed->sphere;
    cylinder = transposed->cylinder;
    axis = transposed->axis;
    TextBox* boxes[]
        = { left ? Txt_SphereL : Txt_SphereR, left ? Txt_CylinderL : Txt_CylinderR, left ? Txt_AxisL : Txt_AxisR };
    boxes[0]->setText(sphere);
    boxes[1]->setText(cylinder);
    boxes[2]->setText(axis);
    for (TextBox* box : boxes)
        colourLensBox(box);
    const QString side = lensSideOf(left);
    // The add takes no part in a transposition, so it is neither rewritten nor checked.
    CheckSphere(side);
    CheckCylinder(side);
    CheckAxis(side);
}
