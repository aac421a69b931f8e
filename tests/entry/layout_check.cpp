#include "entry/layout_check.h"

#include <QGroupBox>
#include <QWidget>

namespace {

QList<QWidget*> controlsOf(const QWidget* container)
{
    return container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

} // namespace

void showAllControls(QWidget* container)
{
    for (QWidget* control : controlsOf(container)) {
        control->show();
        if (qobject_cast<QGroupBox*>(control))
            showAllControls(control);
    }
}

QStringList layoutFaults(const QWidget* container)
{
    QStringList faults;
    QList<QWidget*> visible;
    for (QWidget* control : controlsOf(container)) {
        if (!control->isHidden())
            visible.append(control);
    }
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const QWidget* control = visible[i];
        if (!container->rect().contains(control->geometry()))
            faults << control->objectName() + QStringLiteral(" sticks out of ") + container->objectName();
        for (qsizetype j = i + 1; j < visible.size(); ++j) {
            if (control->geometry().intersects(visible[j]->geometry()))
                faults << control->objectName() + QStringLiteral(" overlaps ") + visible[j]->objectName();
        }
        if (qobject_cast<const QGroupBox*>(control))
            faults << layoutFaults(control);
    }
    return faults;
}
