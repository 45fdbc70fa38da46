#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QtQml/qqmlregistration.h>

/// Makes typing in a TextEdit cheap: its paragraphs keep their glyphs, and are drawn unshaped while nothing in the
/// text needs shaping.
///
/// Qt shapes a changed paragraph to lay it out and then drops the glyphs, so reading the cursor's rectangle and
/// drawing the frame shaped it again: a keystroke shaped its paragraph three times or more. Kept, it is shaped once.
/// The memory they take is no more than the layout takes anyway while it runs.
///
/// Even once, shaping the whole paragraph again is, after the save, most of what a keystroke costs. Text of letters,
/// digits and punctuation gains nothing from it but kerning and ligatures, so `editingFont` is `font` with shaping
/// left out until the text holds a mark, a format character such as a joiner, or a character beyond the Basic
/// Multilingual Plane, as emoji are. From then on it is `font` itself. Scripts that need shaping to be legible at all
/// are shaped by Qt either way.
class ParagraphGlyphs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QFont editingFont READ editingFont NOTIFY editingFontChanged FINAL)

public:
    using QObject::QObject;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QFont editingFont() const;

signals:
    void documentChanged();
    void fontChanged();
    void editingFontChanged();

private:
    void changed(int from, int length);

    QPointer<QQuickTextDocument> m_document;
    QPointer<QTextDocument> m_text;
    QFont m_font;
    bool m_shaped = false;
};
