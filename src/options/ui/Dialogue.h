// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave-file chooser "Dialogue", opened from the sound window for one
// sound event: the player browses the volumes and folders of the computer,
// listens to a wave file, picks it, or chooses no sound at all.
//
// OK (or a double-click on a file) makes the picked file the event's sound;
// the listen button does too, and plays it, leaving the window open; "Pas de
// son" / "No sound" empties the event's entry, and is the default button, so
// Enter chooses no sound. The close box changes nothing more.
#include "storage/Reglages.h"

#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QString>


class NavigateurFichiers;
class Panneau3D;
class QPushButton;

class Dialogue : public DialogueJeu
{
    Q_OBJECT

public:
    // `evenement`: the event whose entry of reglages.FichiersSons is chosen.
    Dialogue(Reglages& reglages, int evenement, QWidget* parent = nullptr);

    // The folder shown, and showing another one (as a double-click in the
    // folder list does). False, and nothing changes, for a folder that cannot
    // be read.
    QString RepertoireCourant() const;
    bool ChangeRepertoire(const QString& repertoire);

    // The volume chosen in the drive list; one that cannot be read puts the
    // list back on the volume of the game's own folder.
    void ChangeLecteur(int index);

    // The file picked in the file list (its name), empty while none is.
    QString FichierClique() const { return m_fichierClique; }
    // Its full path, empty while no file is picked.
    QString CheminChoisi() const;

    // The buttons: OK, listen, no sound.
    void Valide();
    void Ecoute();
    void PasDeSon();

signals:
    // The event's entry of FichiersSons has changed: the sound window shows it.
    void FichierModifie(int evenement);
    // The listen button: this wave file is to be played to its end (the
    // listening rule of EvenementsSons::Ecoute).
    void EcouteDemandee(const QString& chemin);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void NomInactif();
    void ChoisitFichier(const QString& nom);
    void EnregistreChoix();

    Reglages& m_reglages;
    int m_evenement;
    QString m_fichierClique;
    NavigateurFichiers* m_navigateur = nullptr;
    Panneau3D* m_nomWave = nullptr;
    QPushButton* m_playFic = nullptr;
    QPushButton* m_ouvrir = nullptr;
    QPushButton* m_annuler = nullptr;
};
