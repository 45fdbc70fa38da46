#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One-line inputs and text areas: square corners, and a background that reaches the control's edges.
class TextAreaSkinIOS7 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal layoutCornerEllipseSize MEMBER layoutCornerEllipseSize CONSTANT FINAL)
    Q_PROPERTY(qreal layoutBorderSize MEMBER layoutBorderSize CONSTANT FINAL)

public:
    static constexpr qreal layoutCornerEllipseSize = 0;
    static constexpr qreal layoutBorderSize = 0;
};
