// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ControleurJeu.h"

#include "app/MondeJeu.h"
#include "dictionary/DonneesLongueur.h"
#include "platform/TraducteurTouches.h"
#include "platform/DialogueJeu.h"

ControleurJeu::ControleurJeu(Reglages& reglages, DonneesLongueur& donnees, SourceAleatoire& hasard,
                             MondeJeu& monde, bool sequencesImmediates, QObject* parent)
    : QObject(parent)
    , m_monde(monde)
    , m_jeu(reglages, donnees.dictionnaire(), hasard, *this)
    , m_sequenceur(*this, sequencesImmediates)
{
    // What the scores window erases or the name entry inserts is what the
    // ranking gauge sees.
    m_jeu.DefinitTableScores(donnees.scores());
    // Named children of the controller, so that a test finds them as it
    // finds the keyboard's flash timer.
    m_timer1.setParent(this);
    m_timer2.setParent(this);
    m_timerDemo.setParent(this);
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timerDemo.setObjectName(QStringLiteral("TimerDemo"));
    m_timer1.setInterval(1000);
    m_timer2.setInterval(500);
    m_timerDemo.setInterval(500);
    // The game ignores the ticks that come while a sequence plays.
    connect(&m_timer1, &QTimer::timeout, this, [this] {
        m_jeu.TickTimer1();
        Rafraichit();
    });
    // The cursor's blink is the grid's own; it waits while a sequence plays.
    connect(&m_timer2, &QTimer::timeout, this, [this] {
        if (!m_jeu.SequenceEnCours() && m_jeu.minuteries().Timer2)
            emit Clignote();
    });
    connect(&m_timerDemo, &QTimer::timeout, this, [this] {
        m_jeu.TickDemo();
        Rafraichit();
    });
    connect(&m_sequenceur, &Sequenceur::Montre, this, [this] { Rafraichit(); });
    connect(&m_sequenceur, &Sequenceur::Termine, this, [this] {
        m_jeu.FinSequence();
        Rafraichit();
        emit SequenceTerminee();
    });
}

Ecran ControleurJeu::EcranMontre() const
{
    const ApercuJeu* apercu = m_sequenceur.ApercuCourant();
    return apercu ? apercu->ecran : m_jeu.ecran();
}

const Partie& ControleurJeu::PartieMontree() const
{
    const ApercuJeu* apercu = m_sequenceur.ApercuCourant();
    return apercu ? apercu->partie : m_jeu.partie();
}

void ControleurJeu::Rafraichit()
{
    m_monde.Montre(EcranMontre(), PartieMontree());
    // The timers follow the game once its sequence is over; a sequence asked
    // by the step that just ran starts now (never while a question of that
    // step is still open).
    if (!m_jeu.SequenceEnCours())
        SynchroniseMinuteries();
    if (m_questionsOuvertes == 0 && !m_fermeture)
        m_sequenceur.Lance();
}

// --- The player's input -----------------------------------------------------------

bool ControleurJeu::ToucheEnfoncee(const QKeyEvent* evenement)
{
    if (m_arrete)
        return false;
    // A key held down: the server's repeats, flagged by Qt or not, type
    // nothing; the game counts the presses since the last real release.
    if (!ToucheReelle(m_toucheMaintenue, evenement))
        return false;
    m_jeu.ToucheEnfoncee(TraducteurTouches::CodeToucheEnfoncee(evenement));
    const int caractere = TraducteurTouches::CodeCaractere(evenement);
    if (caractere > 0)
        m_jeu.TouchePressee(caractere);
    SignaleAppui();
    Rafraichit();
    return true;
}

void ControleurJeu::ToucheRelachee(const QKeyEvent* evenement)
{
    // The releases that Qt flags as repeats are not real ones.
    if (m_arrete || !ToucheReelle(m_toucheMaintenue, evenement))
        return;
    m_jeu.ToucheRelachee();
    emit ToucheVideRelachee();
    Rafraichit();
}

void ControleurJeu::ClicSuivant()
{
    if (m_arrete)
        return;
    m_jeu.ClicSuivant();
    Rafraichit();
}

void ControleurJeu::SourisEnfonceeTouche(int touche, bool droit)
{
    if (m_arrete)
        return;
    m_jeu.SourisEnfonceeTouche(touche, droit);
    SignaleAppui();
    Rafraichit();
}

void ControleurJeu::SignaleAppui()
{
    const AppuiTouche& appui = m_jeu.dernierAppui();
    if (appui.numero == m_appuiSignale)
        return;  // the press was refused
    m_appuiSignale = appui.numero;
    emit ToucheAppuyee(appui.touche, appui.eclair);
}

void ControleurJeu::EtatFenetreChange(bool minimisee)
{
    if (m_arrete)
        return;
    m_jeu.EtatFenetreChange(minimisee);
    Rafraichit();
}

void ControleurJeu::FenetreActivee()
{
    m_jeu.OublieTouches();
}

// --- The end -------------------------------------------------------------------------------

void ControleurJeu::Arrete()
{
    m_arrete = true;
    ArreteMinuteries();
}

void ControleurJeu::Ferme()
{
    m_fermeture = true;
    ArreteMinuteries();
    m_sequenceur.Abandonne();
}

void ControleurJeu::ArreteMinuteries()
{
    m_timer1.stop();
    m_timer2.stop();
    m_timerDemo.stop();
}

// --- Timers -----------------------------------------------------------------------------------

void ControleurJeu::SynchroniseMinuteries()
{
    if (m_arrete || m_fermeture)
        return;
    const Minuteries& m = m_jeu.minuteries();
    const Partie& p = m_jeu.partie();
    // Each attempt starts its countdown and blink afresh, also when one
    // attempt follows another within the same event.
    const bool nouvelEssai = !m_essaiChrono || *m_essaiChrono != p.EssaisCommences;
    if (m.Timer1) {
        if (!m_timer1.isActive() || nouvelEssai)
            m_timer1.start();
    } else {
        m_timer1.stop();
    }
    if (m.Timer2) {
        if (!m_timer2.isActive() || nouvelEssai)
            m_timer2.start();
    } else {
        m_timer2.stop();
    }
    if (m.Timer1 || m.Timer2)
        m_essaiChrono = p.EssaisCommences;
    else
        m_essaiChrono.reset();

    if (m.TimerDemo) {
        if (!m_timerDemo.isActive())
            m_timerDemo.start();
    } else {
        m_timerDemo.stop();
    }
}

// --- What the rules ask -------------------------------------------------------------------------

bool ControleurJeu::AjoutePas(const PasSequence& pas)
{
    m_sequenceur.Ajoute(pas, ApercuJeu{m_jeu.ecran(), m_jeu.partie()});
    return true;
}

void ControleurJeu::JoueSon(int evenement, std::function<void()> fin)
{
    m_monde.JoueSon(evenement, std::move(fin));
}

void ControleurJeu::FenetrePas(const PasSequence& pas)
{
    if (pas.type == PasSequence::Type::EntreeScore) {
        // The lost word, the game-over button and the command bar with no
        // game are on screen before the name is asked, every visual key up.
        emit ClavierRelache();
        ++m_questionsOuvertes;
        Rafraichit();
        --m_questionsOuvertes;
    }
    m_monde.FenetrePas(pas);
}

template <typename Question>
auto ControleurJeu::Demande(Question question)
{
    ++m_questionsOuvertes;
    Rafraichit();
    const auto reponse = question();
    --m_questionsOuvertes;
    return reponse;
}

int ControleurJeu::AjoutMot(const QString& mot)
{
    // The grid cover is shown while the question is open.
    return Demande([&] { return m_monde.AjoutMot(mot); });
}

bool ControleurJeu::ConfirmeArret()
{
    // "Arrêt jeu" shows inset while its question is open.
    return Demande([this] { return m_monde.ConfirmeArret(); });
}

bool ControleurJeu::DemandeSauvegarde()
{
    return Demande([this] { return m_monde.DemandeSauvegarde(); });
}

bool ControleurJeu::EcritPartieSauvee(const PartieSauvee& partie)
{
    return m_monde.EcritPartieSauvee(partie);
}

std::optional<PartieSauvee> ControleurJeu::ReprendPartieSauvee()
{
    return m_monde.ReprendPartieSauvee();
}

bool ControleurJeu::PartieSauveeBloquee()
{
    return m_monde.PartieSauveeBloquee();
}
