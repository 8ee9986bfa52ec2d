// The fair yardstick for start-up cost: a dialog of the calculator's size
// that draws one line of Chinese text in the calculator's font, so that the
// font database is set up and the Song face opened, as any Chinese window
// must.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("单层空心线圈"));
    dialog.resize(428, 266);
    QFont font;
    font.setFamilies(
        {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    dialog.setFont(font);
    QLabel label(QStringLiteral("线圈长度、直径和匝数决定电感。"), &dialog);
    label.move(12, 12);
    return dialog.exec() >= 0 ? 0 : 1;
}
