#include "Mesures.h"

#include "app/Grille95.h"
#include "storage/Configuration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>

namespace {

// Lets the first exposure of the window through, paints it whole (the window
// syncs and flushes its backing store while handling it) and notes when done.
class PremierAffichage : public QObject
{
public:
    PremierAffichage(QWidget& fenetre, const QElapsedTimer& horloge) : m_fenetre(fenetre), m_horloge(horloge) {}
    qint64 finMs = -1;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (finMs < 0 && evenement->type() == QEvent::Expose && objet == m_fenetre.windowHandle()
            && m_fenetre.windowHandle()->isExposed()) {
            objet->event(evenement);
            finMs = m_horloge.elapsed();
            return true;
        }
        return false;
    }

private:
    QWidget& m_fenetre;
    const QElapsedTimer& m_horloge;
};

// Peak resident memory of the process so far (VmHWM), in kB.
long MemoireCreteKo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int MesureDemarrage(int argc, char** argv)
{
    QElapsedTimer horloge;
    horloge.start();
    if (argc < 3) {
        std::fprintf(stderr, "usage: zirvo-bench --demarrage DIR [Qt options]\n");
        return 2;
    }
    const QString repertoire = QString::fromLocal8Bit(argv[2]);
    if (!QFile::exists(CheminConfiguration(repertoire))) {
        Reglages r = ReglagesParDefaut(repertoire);
        r.Langage = QStringLiteral("0");
        if (!EcritConfiguration(repertoire, r)) {
            std::fprintf(stderr, "zirvo-bench: cannot write the configuration in %s\n", argv[2]);
            return 1;
        }
    }
    horloge.restart();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));
    const qint64 application_ms = horloge.elapsed();

    DependancesGrille95 dependances;
    dependances.repertoire = repertoire;
    Grille95 fenetre(dependances);
    const qint64 construction_ms = horloge.elapsed();
    if (!fenetre.Demarre()) {
        std::fprintf(stderr, "zirvo-bench: the game did not start in %s\n", argv[2]);
        return 1;
    }
    const qint64 demarre_ms = horloge.elapsed();

    PremierAffichage premier(fenetre, horloge);
    application.installEventFilter(&premier);
    fenetre.show();
    while (premier.finMs < 0 && horloge.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    application.removeEventFilter(&premier);
    if (premier.finMs < 0) {
        std::fprintf(stderr, "zirvo-bench: the window was never painted\n");
        return 1;
    }
    // Each step, then the whole from the creation of the application to the
    // end of the first paint.
    std::printf("application_ms=%lld fenetre_ms=%lld demarre_ms=%lld affichage_ms=%lld total_ms=%lld "
                "memoire_crete_ko=%ld\n",
                application_ms, construction_ms - application_ms, demarre_ms - construction_ms,
                premier.finMs - demarre_ms, premier.finMs, MemoireCreteKo());
    return 0;
}
