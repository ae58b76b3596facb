/*
 * Builds widgets that several windows share: hidden and instruction labels, the navy title panel,
 * the find line with its button, and the print and exit pictures. Each widget gets the given
 * parent, which owns it, the object name the caller passes and a fixed pixel geometry. The find
 * and picture helpers also connect the caller's callbacks, so one call yields a working control.
 */
#include "common/WindowParts.h"

#include "common/FieldBehaviour.h"

QLabel *hiddenLabel(QWidget *parent, const char *objectName, const QString &text) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(objectName));
  l->setVisible(false);
  return l;
}

QLabel *instructionLabel(QWidget *parent, const char *objectName, const QString &text,
                         QRect where) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(objectName));
  label->setWordWrap(true);
  label->setGeometry(where);
  return label;
}

QLabel *titlePanel(QWidget *parent, const char *objectName, QRect where) {
  auto *panel = new QLabel(parent);
  panel->setObjectName(QLatin1String(objectName));
  panel->setGeometry(where);
  panel->setAlignment(Qt::AlignCenter);
  panel->setTextFormat(Qt::PlainText);
  // Without background filling, the navy Window colour would not be painted.
  panel->setAutoFillBackground(true);
  QPalette title = panel->palette();
  title.setColor(QPalette::Window, QColor(0, 0, 128));
  title.setColor(QPalette::WindowText, Qt::white);
  panel->setPalette(title);
  QFont titleFont = panel->font();
  titleFont.setBold(true);
  titleFont.setPointSize(14);
  panel->setFont(titleFont);
  return panel;
}

QLabel *findInstructionLabel(QWidget *parent, const char *objectName, QRect where) {
  QLabel *label = instructionLabel(parent, objectName,
                                   QStringLiteral("Inserire una o più parole consecutive presenti "
                                                  "nel nome del concorso da cercare e premere il "
                                                  "pulsante Trova."),
                                   where);
  // Only the text colour changes; the background stays as the parent draws it.
  QPalette maroon = label->palette();
  maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
  label->setPalette(maroon);
  return label;
}

FindBox makeFindBox(QWidget *parent, const char *textName, const char *buttonName, int top,
                    std::function<void()> find) {
  auto *text = new QLineEdit(parent);
  text->setObjectName(QLatin1String(textName));
  text->setAccessibleName(QStringLiteral("Trova"));
  QFont bold = text->font();
  bold.setBold(true);
  text->setFont(bold);
  // The box ends at x 624, leaving a 10 px gap before the button at x 634; the button starts one
  // pixel higher and is two taller, so it spans the box's height.
  text->setGeometry(24, top, 600, 26);
  installFocusColours(text, Qt::white);
  refuseNonCp1252(text);

  auto *button = new QPushButton(QStringLiteral("Trova"), parent);
  button->setObjectName(QLatin1String(buttonName));
  button->setGeometry(634, top - 1, 100, 28);
  button->setFocusPolicy(Qt::ClickFocus); // skipped by Tab
  onEnter(text, find);
  // parent is the connection's context, so the connection ends when parent is destroyed.
  QObject::connect(button, &QPushButton::clicked, parent, find);
  return {text, button};
}

PrintAndExit makePrintAndExit(FullScreenWindow *window, std::function<void()> print,
                              std::function<void()> exit) {
  // Each picture is made on the window's grpContainer at y 608, gets its hint and runs its action
  // on click.
  auto picture = [window](const char *name, const char *file, int left, const QString &hint,
                          std::function<void()> action) {
    auto *b =
        new PictureButton(QLatin1String(name), QStringLiteral(":/pictures/") + QLatin1String(file),
                          QSize(64, 64), {}, window->grpContainer);
    b->move(left, 608);
    window->setHint(b, hint);
    // The window is the context, so the action is disconnected when the window goes.
    QObject::connect(b, &PictureButton::clicked, window, std::move(action));
    return b;
  };
  // Print at x 831 and exit at x 907: with 64 px pictures this leaves a 12 px gap between them.
  return {picture("imgStampa", "stampa.svg", 831,
                  QStringLiteral(" Stampa la graduatoria corrente "), std::move(print)),
          picture("imgEsci", "esci.svg", 907, QStringLiteral(" Esci dalla schermata corrente "),
                  std::move(exit))};
}
