#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QtQml/qqmlregistration.h>

/// Lets the paragraphs of a TextEdit keep their glyphs from one layout to the next change of their text.
///
/// Qt shapes a changed paragraph to lay it out and then drops the glyphs, so reading the cursor's rectangle and
/// drawing the frame shaped it again: a keystroke shaped its paragraph three times or more. Kept, it is shaped once.
/// The memory they take is no more than the layout takes anyway while it runs.
class ParagraphGlyphs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged FINAL)

public:
    using QObject::QObject;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);

signals:
    void documentChanged();

private:
    void keep(int from, int length) const;

    QPointer<QQuickTextDocument> m_document;
    QPointer<QTextDocument> m_text;
};
