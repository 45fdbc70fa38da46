#pragma once

#include "framework/Control.h"

/// The controls of one row.
class ControlGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")

public:
    using QObject::QObject;

    QList<Control *> controls;
    qreal gap = 0;
};

/// Shows a group's controls from left to right, aligned at the top. Its height is known as soon as it is complete.
class ControlRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ControlGroup *group MEMBER m_group NOTIFY groupChanged REQUIRED FINAL)

signals:
    /// The group is read once, when the row is completed.
    void groupChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    qreal widthOf(const Control &wanted) const;
    void placeItems();
    void fitHeight();

    ControlGroup *m_group = nullptr;
    QList<QQuickItem *> m_items;
};
