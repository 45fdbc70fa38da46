#include "skins/ButtonSkin.h"

#include "skins/Styles.h"

ButtonSkin::ButtonSkin(QObject *parent, int dpi)
    : QObject(parent),
      m_metrics(dpi == 480   ? Metrics{30, {30, 30, 30, 30}, 2, {96, 130}}
                : dpi == 240 ? Metrics{15, {15, 15, 15, 15}, 1, {48, 65}}
                             : Metrics{10, {20, 0, 20, 0}, 0, {64, 86}})
{
}

QString ButtonSkin::getBorderClassForCurrentState(bool down) const
{
    return artFile(down ? "Button_Down_320" : "Button_UP_320");
}

QSizeF ButtonSkin::measure(QSizeF label) const
{
    return label.grownBy(m_metrics.insets).expandedTo(m_metrics.defaultSize);
}

QRectF ButtonSkin::fillRect(QSizeF button) const
{
    return QRectF({}, button).marginsRemoved(QMarginsF() + m_metrics.borderSize);
}

QRectF ButtonSkin::labelRect(QSizeF button) const
{
    return QRectF({}, button).marginsRemoved(m_metrics.insets);
}
