#pragma once

#include "framework/Control.h"

#include <QValidator>

/// Plain text that wraps.
class Label : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(qreal topInset MEMBER topInset CONSTANT FINAL)
    Q_PROPERTY(qreal leftInset MEMBER leftInset CONSTANT FINAL)
    Q_PROPERTY(QFont font MEMBER font CONSTANT FINAL)
    Q_PROPERTY(bool spoken MEMBER spoken CONSTANT FINAL)

public:
    Label(const QString &text, StyleSheet &styles, const QString &styleName, QObject *parent);

    /// The text, with soft hyphens in the words that would not fit.
    Q_INVOKABLE QString textFor(qreal width) const;

    QFont font;
    QColor color;
    qreal topInset;
    qreal leftInset = 0;
    bool spoken = true; ///< false where the control around it is named by this text
    int level = 0;      ///< of a heading: 1, or 2 for a subheading

private:
    const Hyphenation &m_hyphenation;
};

/// A drawing from assets/icons in the colour of its style.
class Icon : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(QString file READ file NOTIFY changed FINAL)
    Q_PROPERTY(qreal size MEMBER size CONSTANT FINAL)

public:
    Icon(QString picture, Style &style, QObject *parent);

    QString file() const { return ":/icons/" + m_picture + ".svg"; }
    /// Also announces the members that were changed before.
    void show(const QString &picture);

    qreal size;

private:
    QString m_picture;
};

/// A drawing at its own proportions. Without a file it is empty and has no height.
class Picture : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(QString file MEMBER file CONSTANT FINAL)
    Q_PROPERTY(qreal heightPerWidth MEMBER heightPerWidth CONSTANT FINAL)

public:
    using Control::Control;

    QString file;
    qreal heightPerWidth = 0;
};

class Button : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")

public:
    Button(const QString &label, Style &style, QObject *parent);
};

/// Makes a blank of each line break that is typed or pasted into a line, as the line shows it.
class OneLine : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    /// Also a text's own breaks, and other control characters but the tab: a line shows them as blanks.
    static QString of(QString text);
    State validate(QString &text, int &) const override;
};

/// A one-line input or a text area. Its name is its prompt.
class TextField : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(bool multiline MEMBER multiline CONSTANT FINAL)
    Q_PROPERTY(int inputHints MEMBER inputHints CONSTANT FINAL)
    Q_PROPERTY(QValidator *oneLine MEMBER m_oneLine CONSTANT FINAL)

public:
    TextField(Style &style, QObject *parent) : Control(style, parent), m_oneLine(new OneLine(this)) {}

    /// The skin reports what the user has made of the text. A line keeps it on one line.
    Q_INVOKABLE void edit(const QString &newText);

    QString text;
    bool multiline = false;
    int inputHints = Qt::ImhNone;
    qsizetype maximumLength = 0; ///< of a text area, in UTF-16 code units; 0 for no limit

signals:
    void edited();
    /// She typed or pasted what would have made the text longer than `maximumLength`, and it was not taken.
    void refused();

private:
    QValidator *m_oneLine;
};

/// A screen's title bar. Its name is the title.
class ActionBar : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(Style *titleStyle MEMBER titleStyle CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QQmlListProperty<Icon> navigationIcons READ navigationList CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<Icon> actionIcons READ actionList CONSTANT FINAL)

public:
    static inline const QString selector = QStringLiteral("ActionBar");
    static inline const QString titleSelector = QStringLiteral("ActionBar #titleDisplay");

    ActionBar(StyleSheet &styles, QObject *parent);

    /// The title as the bar shows it.
    QString title() const { return titleStyle->joinsOrdinals ? Hyphenation::joinOrdinals(name) : name; }

    Style *titleStyle;
    QList<Icon *> navigationIcons;
    QList<Icon *> actionIcons;

private:
    QQmlListProperty<Icon> navigationList() { return {this, &navigationIcons}; }
    QQmlListProperty<Icon> actionList() { return {this, &actionIcons}; }
};

/// One icon for each tab; the selected one is checked.
class TabBar : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built in C++")
    Q_PROPERTY(QQmlListProperty<Icon> tabs READ tabList CONSTANT FINAL)

public:
    static inline const QString selector = QStringLiteral("TabbedViewNavigator #tabBar");

    using Control::Control;

    QList<Icon *> tabs;

private:
    QQmlListProperty<Icon> tabList() { return {this, &tabs}; }
};
