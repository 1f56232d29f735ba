// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up and typing measures share, header only so that the bare
// window program (bench/nue) builds from it without the game: the time since
// the script launched the process, the peak memory, the end of the first
// paint of a window and the end of the paint that follows an input.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace mesure {

// Peak resident memory of the process so far (VmHWM), in kB, or -1.
inline long MemoireCreteKo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// With ZIRVO_CARTE_MEMOIRE=FILE, the process's memory map at this moment
// (/proc/self/smaps) is copied to FILE, to compare two programs mapping by
// mapping.
inline void CopieCarteMemoire()
{
    const QString cible = qEnvironmentVariable("ZIRVO_CARTE_MEMOIRE");
    if (cible.isEmpty())
        return;
    QFile carte(QStringLiteral("/proc/self/smaps"));
    QFile copie(cible);
    if (carte.open(QIODevice::ReadOnly) && copie.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copie.write(carte.readAll());
}

// Milliseconds since the instant the script noted just before starting this
// process (ZIRVO_LANCEMENT_NS, CLOCK_REALTIME in ns), or -1 without it.
inline double DepuisLancementMs()
{
    const QByteArray lancement = qgetenv("ZIRVO_LANCEMENT_NS");
    if (lancement.isEmpty())
        return -1;
    timespec maintenant {};
    clock_gettime(CLOCK_REALTIME, &maintenant);
    const double ns = double(maintenant.tv_sec) * 1e9 + double(maintenant.tv_nsec) - lancement.toDouble();
    return ns / 1e6;
}

// Watches the paints of one top-level window: its exposures and the update
// requests that repaint its dirty widgets and flush them to the screen. Each
// is let through first; then `apres` is called, once the pixels have left for
// the display.
class ObservateurPeintures : public QObject
{
public:
    ObservateurPeintures(QWidget& fenetre, std::function<void()> apres) : m_fenetre(fenetre), m_apres(std::move(apres))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ObservateurPeintures() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const bool expose = evenement->type() == QEvent::Expose && m_fenetre.windowHandle()
            && objet == m_fenetre.windowHandle() && m_fenetre.windowHandle()->isExposed();
        const bool miseAJour = evenement->type() == QEvent::UpdateRequest && objet == &m_fenetre
            && m_fenetre.windowHandle() && m_fenetre.windowHandle()->isExposed();
        if (!expose && !miseAJour)
            return false;
        objet->event(evenement);
        m_apres();
        return true;
    }

private:
    QWidget& m_fenetre;
    std::function<void()> m_apres;
};

inline double Mediane(std::vector<double> valeurs)
{
    if (valeurs.empty())
        return -1;
    std::sort(valeurs.begin(), valeurs.end());
    const size_t n = valeurs.size();
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

// "nom=v1,v2,..." in milliseconds with a tenth.
inline void ImprimeSerie(const char* nom, const std::vector<double>& valeurs)
{
    std::printf(" %s=", nom);
    for (size_t i = 0; i < valeurs.size(); ++i)
        std::printf(i ? ",%.2f" : "%.2f", valeurs[i]);
}

} // namespace mesure
