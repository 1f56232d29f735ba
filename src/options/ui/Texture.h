// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texture chooser: the player browses the volumes and folders of the
// computer and picks the picture of one surface of the theme (game
// background, desktop mask or panel skin). Only the files of that surface's
// patterns are listed ("texture*.gif", "texture*.bmp" or "skin*.gif",
// "skin*.bmp", "skin*.jpg"). OK, or a double-click on a file, hands the
// file's path back; the close box hands nothing back.
#include "options/ChoixTexture.h"

#include "platform/DialogueJeu.h"

#include <QDialog>
#include <QString>

#include <optional>

class NavigateurFichiers;
class QPushButton;
class Panneau3D;

class Texture : public DialogueJeu
{
    Q_OBJECT

public:
    // `repertoire`: the folder shown first (the data directory); `langage`
    // as the settings hold it. The chooser is centred on `centreSur` (the game
    // window, as the wave-file chooser), else on the parent's window.
    Texture(CibleTexture cible, const QString& repertoire, int langage, QWidget* parent = nullptr,
            const QWidget* centreSur = nullptr);

    // The path picked, empty while nothing was picked.
    QString TextureChoisie() const { return m_choisie; }

    // The folder shown, and showing another one (as a double-click or Enter
    // in the folder list does). False, and nothing changes, for a folder that
    // cannot be read.
    QString RepertoireCourant() const;
    bool ChangeRepertoire(const QString& repertoire);

    // The volume chosen in the drive list; an unreadable one puts the list
    // back on the volume of the game's own folder.
    void ChangeLecteur(int index);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void NomInactif();
    void ClicFichier(const QString& nom);
    void Valide();

    CibleTexture m_cible;
    QString m_choisie;
    QString m_fichierClique;
    NavigateurFichiers* m_navigateur;
    Panneau3D* m_nom;
    Panneau3D* m_apercu;
    QPushButton* m_ouvrir;
};

// Opens the chooser modally over `parent`; the chosen path, or nothing when
// it was closed without a pick.
std::optional<QString> ChoisitTexture(CibleTexture cible, const QString& repertoire, int langage,
                                      QWidget* parent, const QWidget* centreSur = nullptr);
