#pragma once

#include <QDialog>
#include <QSize>
#include <functional>

class QPushButton;
class QTextBrowser;

// A message box for a longer text, such as a help: modal over its owner,
// captioned with the application name, one OK button. It never outgrows the
// screen's available area: its lines wrap at word boundaries (in Chinese
// between characters, but never after an opening bracket or before a
// closing one), and where the box would be taller, the text scrolls.
class TextBox : public QDialog {
  public:
    TextBox(QWidget* owner, const QString& text);

    QTextBrowser* TextView() const { return m_view; }
    QPushButton* OkButton() const { return m_ok; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Sized to its text, within the available area less its frame.
    void FitTo(const QSize& available);

    QTextBrowser* m_view;
    QPushButton* m_ok;
};

// Shows text in a TextBox over owner until the user closes it.
void ShowTextBox(QWidget* owner, const QString& text);

// How a text box is sized: as wide as its text wants to be (pageWidth, the
// text's margins included) plus chrome, what the box puts around the text,
// and as tall as the text then is (heightAt a page width); never beyond the
// available room, where a box too tall gets a scroll bar beside its text.
QSize TextBoxSize(int pageWidth, const std::function<int(int)>& heightAt, const QSize& chrome,
                  int scrollBar, const QSize& available);
