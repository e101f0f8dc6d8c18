<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>AppDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPage</name>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réduire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Roulette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodBlockDomConfig</name>
    <message>
        <source>Blocs dominants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Régler le nombre d&apos;écarts dominants suivis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;écarts dominants par méthode ou par groupe de couleur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodBlocksConfig</name>
    <message>
        <source>Blocs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Régler le bloc d&apos;écarts de chaque méthode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloc calculé ou bloc personnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écart minimal et écart maximal du bloc personnel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodEcartNotifConfig</name>
    <message>
        <source>Notifications d&apos;écart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Être prévenu quand une méthode atteint son écart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer la notification méthode par méthode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Régler l&apos;écart qui la déclenche</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodVisibilityPage</name>
    <message>
        <source>Visibilité des méthodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir les méthodes affichées dans chaque liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une case par méthode pour la liste pro et la liste split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout afficher ou tout masquer par groupe de couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger et enregistrer un profil de visibilité</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Montantes</name>
    <message>
        <source>Martingale classique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Martingale classique (commune)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse égale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montante en 7 Boules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montante récupération en 3 pertes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayScreen</name>
    <message>
        <source>L&apos;écran de jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le clavier des numéros et le cylindre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste des méthodes, leurs écarts et leurs scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les mises à jouer, le capital et la courbe des gains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les notifications et la mise automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réglages du jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetons, capital, stop-loss et objectif de gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montantes par type de mise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de jeu et signaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrage de la table et mise automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue, premier plan et version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibilité des méthodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications d&apos;écart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocs dominants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthodes personnelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montantes personnelles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserMethod</name>
    <message>
        <source>Méthodes personnelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos méthodes sur une liste de numéros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de vos méthodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom et numéros de chaque méthode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer un fichier de méthodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserMontantePage</name>
    <message>
        <source>Montantes personnelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer et modifier vos propres montantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des montantes personnelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de chaque montante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression d&apos;une montante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
