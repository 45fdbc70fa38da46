#pragma once

#include "framework/StyleSheet.h"
#include "platform/Device.h"

#include <QRectF>

/// Where the parts of a title bar stand.
struct ActionBarLayout {
    Q_GADGET
    QML_VALUE_TYPE(actionBarLayout)
    Q_PROPERTY(QRectF art MEMBER art FINAL)
    Q_PROPERTY(QRectF fill MEMBER fill FINAL)
    Q_PROPERTY(qreal chromeStop MEMBER chromeStop FINAL)
    Q_PROPERTY(QRectF navigationGroup MEMBER navigationGroup FINAL)
    Q_PROPERTY(QRectF actionGroup MEMBER actionGroup FINAL)
    Q_PROPERTY(QRectF titleDisplay MEMBER titleDisplay FINAL)
    Q_PROPERTY(bool titleVisible MEMBER titleVisible FINAL)

public:
    QRectF art;
    QRectF fill;
    qreal chromeStop = 0; ///< where in the fill the gradient has reached the chrome colour, from 0 to 1
    QRectF navigationGroup;
    QRectF actionGroup;
    QRectF titleDisplay;
    bool titleVisible = false;
};

/// The title bar on phones: navigation icons, title and action icons over a gradient and an art.
/// The sizes handed in are the parts' preferred ones; a group without icons has no width.
class ActionBarIOS7 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString borderClass READ borderClass CONSTANT FINAL)

public:
    explicit ActionBarIOS7(QObject *parent = nullptr, int dpi = referenceDpi) : ActionBarIOS7(parent, dpi, 86) {}

    QString borderClass() const;

    Q_INVOKABLE QSizeF measure(Style *bar, QSizeF navigation, QSizeF action, QSizeF title) const;
    Q_INVOKABLE ActionBarLayout layout(Style *bar, QSizeF size, qreal navigation, qreal action, qreal title) const;
    /// Where the gradient starts: the chrome colour, a fifth of the way to white.
    Q_INVOKABLE QColor topColor(Style *bar) const;
    /// A centred title is centred by its place, so its text is aligned left.
    Q_INVOKABLE int textAlign(Style *bar) const;

protected:
    ActionBarIOS7(QObject *parent, int dpi, qreal contentHeightAt320);

private:
    struct Metrics {
        qreal borderSize;
        qreal layoutShadowHeight;
        qreal layoutContentGroupHeight;
        qreal layoutTitleGroupHorizontalPadding;
    };

    Metrics m_metrics;
};

/// The same bar, half as high again.
class ActionBarIOS7_Tablet : public ActionBarIOS7
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ActionBarIOS7_Tablet(QObject *parent = nullptr, int dpi = referenceDpi) : ActionBarIOS7(parent, dpi, 129)
    {
    }
};
