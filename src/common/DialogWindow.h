#pragma once

#include <QColor>
#include <QDialog>

// The frame every dialog window shares, the twin of FullScreenWindow: its
// name and caption, a title bar with the system menu and the close button
// only, its place on the desktop, and FormShow for what the window does each
// time the program shows it.
class DialogWindow : public QDialog {
  Q_OBJECT
public:
  // Where the window appears: in the middle of the desktop each time the
  // program shows it; there also each time the desktop shows it again (after
  // a minimise); or where Qt puts a dialog, over its owner.
  enum class Placement { Centred, AlwaysCentred, OverOwner };

  // The face of the small silver dialogs.
  static inline const QColor kSilver{192, 192, 192};

protected:
  // extraFlags are added to the title bar's flags.
  DialogWindow(const QString &objectName, const QString &caption, QWidget *parent,
               Placement placement = Placement::Centred, Qt::WindowFlags extraFlags = {});

  // What the window does each time the program shows it (not when the
  // desktop merely shows it again).
  virtual void FormShow() {}
  void showEvent(QShowEvent *event) override;

  void setSilverFace();

private:
  void centreOnDesktop();
  Placement placement_;
};
