<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AppDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppPage</name>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Réduire</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Roulette</source>
        <translation>Roulette</translation>
    </message>
</context>
<context>
    <name>MethodBlockDomConfig</name>
    <message>
        <source>Blocs dominants</source>
        <translation>Dominant blocks</translation>
    </message>
    <message>
        <source>Régler le nombre d&apos;écarts dominants suivis</source>
        <translation>Set how many dominant gaps are followed</translation>
    </message>
    <message>
        <source>Nombre d&apos;écarts dominants par méthode ou par groupe de couleur</source>
        <translation>Number of dominant gaps per method or per colour group</translation>
    </message>
</context>
<context>
    <name>MethodBlocksConfig</name>
    <message>
        <source>Blocs</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Régler le bloc d&apos;écarts de chaque méthode</source>
        <translation>Set the gap block of each method</translation>
    </message>
    <message>
        <source>Bloc calculé ou bloc personnel</source>
        <translation>Computed block or your own block</translation>
    </message>
    <message>
        <source>Écart minimal et écart maximal du bloc personnel</source>
        <translation>Smallest and largest gap of your own block</translation>
    </message>
</context>
<context>
    <name>MethodEcartNotifConfig</name>
    <message>
        <source>Notifications d&apos;écart</source>
        <translation>Gap notifications</translation>
    </message>
    <message>
        <source>Être prévenu quand une méthode atteint son écart</source>
        <translation>Be told when a method reaches its gap</translation>
    </message>
    <message>
        <source>Activer la notification méthode par méthode</source>
        <translation>Turn the notification on method by method</translation>
    </message>
    <message>
        <source>Régler l&apos;écart qui la déclenche</source>
        <translation>Set the gap that raises it</translation>
    </message>
</context>
<context>
    <name>MethodVisibilityPage</name>
    <message>
        <source>Visibilité des méthodes</source>
        <translation>Method visibility</translation>
    </message>
    <message>
        <source>Choisir les méthodes affichées dans chaque liste</source>
        <translation>Choose the methods shown in each list</translation>
    </message>
    <message>
        <source>Une case par méthode pour la liste pro et la liste split</source>
        <translation>One box per method for the pro list and the split list</translation>
    </message>
    <message>
        <source>Tout afficher ou tout masquer par groupe de couleur</source>
        <translation>Show or hide a whole colour group</translation>
    </message>
    <message>
        <source>Charger et enregistrer un profil de visibilité</source>
        <translation>Load and save a visibility profile</translation>
    </message>
</context>
<context>
    <name>Montantes</name>
    <message>
        <source>Martingale classique</source>
        <translation>Classic martingale</translation>
    </message>
    <message>
        <source>Martingale classique (commune)</source>
        <translation>Classic martingale (shared)</translation>
    </message>
    <message>
        <source>Masse égale</source>
        <translation>Flat stake</translation>
    </message>
    <message>
        <source>Montante en 7 Boules</source>
        <translation>7-spin progression</translation>
    </message>
    <message>
        <source>Montante récupération en 3 pertes</source>
        <translation>3-loss recovery progression</translation>
    </message>
</context>
<context>
    <name>PlayScreen</name>
    <message>
        <source>L&apos;écran de jeu</source>
        <translation>The play screen</translation>
    </message>
    <message>
        <source>Le clavier des numéros et le cylindre</source>
        <translation>The number keypad and the wheel</translation>
    </message>
    <message>
        <source>La liste des méthodes, leurs écarts et leurs scores</source>
        <translation>The list of methods, their gaps and their scores</translation>
    </message>
    <message>
        <source>Les mises à jouer, le capital et la courbe des gains</source>
        <translation>The bets to place, the capital and the profit curve</translation>
    </message>
    <message>
        <source>Les notifications et la mise automatique</source>
        <translation>Notifications and automatic betting</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Les réglages du jeu</source>
        <translation>The game&apos;s settings</translation>
    </message>
    <message>
        <source>Jetons, capital, stop-loss et objectif de gain</source>
        <translation>Chips, capital, stop-loss and profit target</translation>
    </message>
    <message>
        <source>Montantes par type de mise</source>
        <translation>Progressions by bet type</translation>
    </message>
    <message>
        <source>Mode de jeu et signaux</source>
        <translation>Play mode and signals</translation>
    </message>
    <message>
        <source>Calibrage de la table et mise automatique</source>
        <translation>Table calibration and automatic betting</translation>
    </message>
    <message>
        <source>Langue, premier plan et version</source>
        <translation>Language, stay on top and version</translation>
    </message>
    <message>
        <source>Visibilité des méthodes</source>
        <translation>Method visibility</translation>
    </message>
    <message>
        <source>Notifications d&apos;écart</source>
        <translation>Gap notifications</translation>
    </message>
    <message>
        <source>Blocs</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Blocs dominants</source>
        <translation>Dominant blocks</translation>
    </message>
    <message>
        <source>Méthodes personnelles</source>
        <translation>Your methods</translation>
    </message>
    <message>
        <source>Montantes personnelles</source>
        <translation>Your progressions</translation>
    </message>
</context>
<context>
    <name>UserMethod</name>
    <message>
        <source>Méthodes personnelles</source>
        <translation>Your methods</translation>
    </message>
    <message>
        <source>Vos méthodes sur une liste de numéros</source>
        <translation>Your methods on a list of numbers</translation>
    </message>
    <message>
        <source>Liste de vos méthodes</source>
        <translation>List of your methods</translation>
    </message>
    <message>
        <source>Nom et numéros de chaque méthode</source>
        <translation>Name and numbers of each method</translation>
    </message>
    <message>
        <source>Importer un fichier de méthodes</source>
        <translation>Import a methods file</translation>
    </message>
</context>
<context>
    <name>UserMontantePage</name>
    <message>
        <source>Montantes personnelles</source>
        <translation>Your progressions</translation>
    </message>
    <message>
        <source>Créer et modifier vos propres montantes</source>
        <translation>Create and edit your own progressions</translation>
    </message>
    <message>
        <source>Liste des montantes personnelles</source>
        <translation>List of your progressions</translation>
    </message>
    <message>
        <source>Paramètres de chaque montante</source>
        <translation>Parameters of each progression</translation>
    </message>
    <message>
        <source>Suppression d&apos;une montante</source>
        <translation>Removing a progression</translation>
    </message>
</context>
</TS>
