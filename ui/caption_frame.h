#pragma once

#include <QFont>
#include <QWidget>

namespace karunel {

// A frame: a thin etched border with an optional caption set into its top edge. The caption
// has a font and colour of its own, so the controls inside keep the frame's plain font and
// palette from the moment they are created.
class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    explicit CaptionFrame(QWidget *parent = nullptr);

    void setCaption(const QString &caption, const QFont &font, const QColor &colour);
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QFont m_captionFont;
    QColor m_captionColour;
};

} // namespace karunel
