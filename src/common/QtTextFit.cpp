/*
 * Fits a text box to its text: it normalises the line ends, lays the document out at the visible
 * width and enlarges the box when the result is taller.
 */
#include "common/QtTextFit.h"

#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace common {

int ShowWholeText(QTextEdit* box, const QString& text) {
  if (!box) return 0;
  QString lines = text;
  // CR LF goes first; the other way round each pair would become two line breaks.
  lines.replace("\r\n", "\n").replace('\r', '\n');
  while (lines.endsWith('\n') || lines.endsWith(' ')) lines.chop(1);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QTextEdit::WidgetWidth);
  box->setPlainText(lines);
  QTextDocument* document = box->document();
  document->setTextWidth(box->viewport()->width() > 0 ? box->viewport()->width()
                                                      : box->width() - 2 * box->frameWidth());
  const int needed = static_cast<int>(std::ceil(document->size().height())) +
                     2 * box->frameWidth() + box->contentsMargins().top() +
                     box->contentsMargins().bottom();
  // The box never shrinks; needing 90 pixels at a height of 60, it grows and returns 30.
  if (needed <= box->height()) return 0;
  const int grown = needed - box->height();
  box->resize(box->width(), needed);
  return grown;
}

}  // namespace common
