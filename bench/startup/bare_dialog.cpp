// The yardstick for start-up cost: an empty dialog started the way the
// calculator is.
#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("bare");
    dialog.resize(428, 266);
    return dialog.exec() >= 0 ? 0 : 1;
}
