#include "entry/layout_check.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The notice's red line: bold and underlined, with descenders.
QLabel* instruction(QWidget* window, int height, Qt::Alignment alignment)
{
    auto* label = new QLabel(QStringLiteral("Cancel if necessary."), window);
    label->setObjectName(QStringLiteral("Lbl_SelectOptions"));
    QFont font = label->font();
    font.setPointSizeF(13.5);
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(10, 10, label->sizeHint().width() + 10, height);
    return label;
}

// From the top of the letters to the foot of the underline or descenders.
int inkHeight(const QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    return metrics.ascent() + std::max(metrics.descent(), metrics.underlinePos() + metrics.lineWidth());
}

TEST(LayoutCheck, ALabelKeepsItsDescendersAndUnderlineInsideItAndUncovered)
{
    struct Case {
        const char* behaviour;
        int spare; // rows the label has beyond its text's
        Qt::Alignment alignment;
        int frameOverlap; // rows of the label's foot under a frame; 0: none
        bool frameAbove; // the frame made after the label, so drawn over it
        const char* fault; // the start of the fault; empty: none
    };
    const Case cases[] = {
        { "room for all of it", 2, Qt::AlignLeft | Qt::AlignVCenter, 0, false, "" },
        { "exactly its height, at the top", 0, Qt::AlignLeft | Qt::AlignTop, 0, false, "" },
        { "a row short, at the top: the underline goes", -1, Qt::AlignLeft | Qt::AlignTop, 0, false,
            "Lbl_SelectOptions cuts its caption" },
        { "a row short, centred", -1, Qt::AlignCenter, 0, false, "Lbl_SelectOptions cuts its caption" },
        { "a frame over its descenders", 12, Qt::AlignLeft | Qt::AlignVCenter, 9, true,
            "Frm_Below covers the text of Lbl_SelectOptions" },
        { "a frame under the empty foot of the label", 12, Qt::AlignLeft | Qt::AlignTop, 9, true, "" },
        { "a frame beneath the label, drawn first", 12, Qt::AlignLeft | Qt::AlignVCenter, 9, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QWidget window;
        window.resize(600, 200);
        QGroupBox* frame = nullptr;
        if (c.frameOverlap && !c.frameAbove)
            frame = new QGroupBox(&window);
        QLabel* label = instruction(&window, 0, c.alignment);
        label->resize(label->width(), inkHeight(label) + c.spare);
        if (c.frameOverlap && c.frameAbove)
            frame = new QGroupBox(&window);
        if (frame) {
            frame->setObjectName(QStringLiteral("Frm_Below"));
            frame->setGeometry(0, label->geometry().bottom() + 1 - c.frameOverlap, 600, 50);
        }
        const QString faults = captionFaults(&window).join(u"; ");
        if (*c.fault)
            EXPECT_TRUE(faults.startsWith(QString::fromLatin1(c.fault))) << faults.toStdString();
        else
            EXPECT_EQ(faults.toStdString(), "");
    }
}

} // namespace
