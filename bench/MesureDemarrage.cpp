#include "Mesures.h"

#include "app/Grille95.h"
#include "app/SonsJeuReels.h"
#include "storage/Configuration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <ctime>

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

// Milliseconds since the instant the script noted just before starting this
// process (ZIRVO_LANCEMENT_NS, CLOCK_REALTIME in ns), or -1 without it.
double DepuisLancementMs()
{
    const QByteArray lancement = qgetenv("ZIRVO_LANCEMENT_NS");
    if (lancement.isEmpty())
        return -1;
    timespec maintenant {};
    clock_gettime(CLOCK_REALTIME, &maintenant);
    const double ns = double(maintenant.tv_sec) * 1e9 + double(maintenant.tv_nsec) - lancement.toDouble();
    return ns / 1e6;
}

// Shows the window and lets events through until its first paint is done;
// the time of its end on `horloge`, or -1.
qint64 AttendPremierAffichage(QApplication& application, QWidget& fenetre, const QElapsedTimer& horloge)
{
    PremierAffichage premier(fenetre, horloge);
    application.installEventFilter(&premier);
    fenetre.show();
    while (premier.finMs < 0 && horloge.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    application.removeEventFilter(&premier);
    return premier.finMs;
}

} // namespace

int MesureFenetreNue(int argc, char** argv)
{
    QElapsedTimer horloge;
    horloge.start();
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(543, 480);
    const qint64 finMs = AttendPremierAffichage(application, fenetre, horloge);
    if (finMs < 0) {
        std::fprintf(stderr, "zirvo-bench: the bare window was never painted\n");
        return 1;
    }
    std::printf("fenetre_nue lancement_ms=%.1f total_ms=%lld memoire_crete_ko=%ld\n", DepuisLancementMs(), finMs,
                MemoireCreteKo());
    return 0;
}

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
        // Eight letters, sounds off, the language chosen: no question window.
        Reglages r = ReglagesParDefaut(repertoire);
        r.Langage = QStringLiteral("0");
        r.Nombre = QStringLiteral("8");
        r.SonsActifs = 0;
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
    // The game's own sound output, as in main(): what it costs while the
    // sounds are off is part of the start-up.
    dependances.sons = std::make_shared<SonsJeuReels>();
    Grille95 fenetre(dependances);
    const qint64 construction_ms = horloge.elapsed();
    if (!fenetre.Demarre()) {
        std::fprintf(stderr, "zirvo-bench: the game did not start in %s\n", argv[2]);
        return 1;
    }
    const qint64 demarre_ms = horloge.elapsed();

    const qint64 finMs = AttendPremierAffichage(application, fenetre, horloge);
    if (finMs < 0) {
        std::fprintf(stderr, "zirvo-bench: the window was never painted\n");
        return 1;
    }
    // Since the launch, then each step from the creation of the application
    // to the end of the first paint, and their whole.
    std::printf("jeu lancement_ms=%.1f application_ms=%lld fenetre_ms=%lld demarre_ms=%lld affichage_ms=%lld "
                "total_ms=%lld memoire_crete_ko=%ld\n",
                DepuisLancementMs(), application_ms, construction_ms - application_ms,
                demarre_ms - construction_ms, finMs - demarre_ms, finMs, MemoireCreteKo());
    return 0;
}
