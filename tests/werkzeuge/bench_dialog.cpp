// Untergrenze für die Startmessung (scripts/bench): ein nacktes Qt-Programm, das eine
// Passwortabfrage zeigt und endet, sobald sie gezeichnet ist.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QInputDialog d;
    d.setWindowTitle(QStringLiteral("Login"));
    d.setLabelText(QStringLiteral("Admin-Passwort oder User-Passwort"));
    d.setTextEchoMode(QLineEdit::Password);
    d.show();
    QApplication::processEvents();
    d.repaint();
    _exit(0);
}
