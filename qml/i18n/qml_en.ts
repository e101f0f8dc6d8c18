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
    <name>BaccaratKeys</name>
    <message>
        <source>Égalité</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>Joueur</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Banquier</source>
        <translation>Banker</translation>
    </message>
</context>
<context>
    <name>ChartDialog</name>
    <message>
        <source>Graph des écarts</source>
        <translation>Gap chart</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Écarts (bloc %1 à %2)</source>
        <translation>Gaps (block %1 to %2)</translation>
    </message>
    <message>
        <source>Répartition des écarts (%1 gains)</source>
        <translation>Gap lengths (%1 wins)</translation>
    </message>
    <message>
        <source>Ratio %1 % · court terme %2 % · théorique %3 %</source>
        <translation>Ratio %1 % · short term %2 % · expected %3 %</translation>
    </message>
    <message>
        <source>Écart moyen %1 · court terme %2</source>
        <translation>Mean gap %1 · short term %2</translation>
    </message>
    <message>
        <source>Détections niv. 1 : %1/%2 · niv. 2 : %3/%4 · niv. 3 : %5/%6 · en jeu : %7</source>
        <translation>Detections lvl 1: %1/%2 · lvl 2: %3/%4 · lvl 3: %5/%6 · in play: %7</translation>
    </message>
    <message>
        <source>Écarts de notification : %1 · plus fréquent %2</source>
        <translation>Notification gaps: %1 · most frequent %2</translation>
    </message>
    <message>
        <source>Solde à mise égale</source>
        <translation>Flat-stake balance</translation>
    </message>
    <message>
        <source>Écarts</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>Répartition des écarts</source>
        <translation>Gap lengths</translation>
    </message>
</context>
<context>
    <name>DetailsDialog</name>
    <message>
        <source>Détails de méthode</source>
        <translation>Method details</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cette méthode n&apos;a pas de page de détails.</source>
        <translation>This method has no details page.</translation>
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
    <name>MethodListView</name>
    <message>
        <source>Aucune méthode</source>
        <translation>No method</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Ecart</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
</context>
<context>
    <name>MethodRow</name>
    <message>
        <source>Tendance %1</source>
        <translation>Trend %1</translation>
    </message>
    <message>
        <source>Jouer %1</source>
        <translation>Play %1</translation>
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
    <name>Methods</name>
    <message>
        <source>1 - Hawks(R/N)</source>
        <translation>1 - Hawks(R/B)</translation>
    </message>
    <message>
        <source>1 - Hawks(R/N) inverse</source>
        <translation>1 - Hawks(R/B) reverse</translation>
    </message>
    <message>
        <source>1 - M(R/N)</source>
        <translation>1 - M(R/B)</translation>
    </message>
    <message>
        <source>1 - M(R/N) inverse</source>
        <translation>1 - M(R/B) reverse</translation>
    </message>
    <message>
        <source>1 - Noir</source>
        <translation>1 - Black</translation>
    </message>
    <message>
        <source>1 - Reverse couleurs</source>
        <translation>1 - Colour reverses</translation>
    </message>
    <message>
        <source>1 - Rouge</source>
        <translation>1 - Red</translation>
    </message>
    <message>
        <source>1-D1-D2</source>
        <translation>1-D1-D2</translation>
    </message>
    <message>
        <source>1-D1-D3</source>
        <translation>1-D1-D3</translation>
    </message>
    <message>
        <source>1-D2-D3</source>
        <translation>1-D2-D3</translation>
    </message>
    <message>
        <source>19 Droite</source>
        <translation>19 Right</translation>
    </message>
    <message>
        <source>19 Gauche</source>
        <translation>19 Left</translation>
    </message>
    <message>
        <source>2 - Hawks(P/I)</source>
        <translation>2 - Hawks(E/O)</translation>
    </message>
    <message>
        <source>2 - Hawks(P/I) inverse</source>
        <translation>2 - Hawks(E/O) reverse</translation>
    </message>
    <message>
        <source>2 - Impair</source>
        <translation>2 - Odd</translation>
    </message>
    <message>
        <source>2 - M(P/I)</source>
        <translation>2 - M(E/O)</translation>
    </message>
    <message>
        <source>2 - M(P/I) inverse</source>
        <translation>2 - M(E/O) reverse</translation>
    </message>
    <message>
        <source>2 - Pair</source>
        <translation>2 - Even</translation>
    </message>
    <message>
        <source>2-C1-C2</source>
        <translation>2-C1-C2</translation>
    </message>
    <message>
        <source>2-C1-C3</source>
        <translation>2-C1-C3</translation>
    </message>
    <message>
        <source>2-C2-C3</source>
        <translation>2-C2-C3</translation>
    </message>
    <message>
        <source>20 Sniper</source>
        <translation>20 Sniper</translation>
    </message>
    <message>
        <source>20 Sniper inverse</source>
        <translation>20 Sniper reverse</translation>
    </message>
    <message>
        <source>3 - 1-18</source>
        <translation>3 - 1-18</translation>
    </message>
    <message>
        <source>3 - 19-36</source>
        <translation>3 - 19-36</translation>
    </message>
    <message>
        <source>3 - Hawks(M/P)</source>
        <translation>3 - Hawks(L/H)</translation>
    </message>
    <message>
        <source>3 - Hawks(M/P) inverse</source>
        <translation>3 - Hawks(L/H) reverse</translation>
    </message>
    <message>
        <source>3 - M(M/P)</source>
        <translation>3 - M(L/H)</translation>
    </message>
    <message>
        <source>3 - M(M/P) inverse</source>
        <translation>3 - M(L/H) reverse</translation>
    </message>
    <message>
        <source>3-Tiers 1-2</source>
        <translation>3-Thirds 1-2</translation>
    </message>
    <message>
        <source>3-Tiers 1-3</source>
        <translation>3-Thirds 1-3</translation>
    </message>
    <message>
        <source>3-Tiers 2-3</source>
        <translation>3-Thirds 2-3</translation>
    </message>
    <message>
        <source>4-Tiers A-B</source>
        <translation>4-Thirds A-B</translation>
    </message>
    <message>
        <source>4-Tiers A-C</source>
        <translation>4-Thirds A-C</translation>
    </message>
    <message>
        <source>4-Tiers B-C</source>
        <translation>4-Thirds B-C</translation>
    </message>
    <message>
        <source>5-C1/N</source>
        <translation>5-C1/B</translation>
    </message>
    <message>
        <source>5-C1/R</source>
        <translation>5-C1/R</translation>
    </message>
    <message>
        <source>5-C2/N</source>
        <translation>5-C2/B</translation>
    </message>
    <message>
        <source>5-C2/R</source>
        <translation>5-C2/R</translation>
    </message>
    <message>
        <source>5-C3/N</source>
        <translation>5-C3/B</translation>
    </message>
    <message>
        <source>5-C3/R</source>
        <translation>5-C3/R</translation>
    </message>
    <message>
        <source>AUTO 13</source>
        <translation>AUTO 13</translation>
    </message>
    <message>
        <source>AUTO 18</source>
        <translation>AUTO 18</translation>
    </message>
    <message>
        <source>AUTO 24</source>
        <translation>AUTO 24</translation>
    </message>
    <message>
        <source>AUTO CS</source>
        <translation>AUTO CS</translation>
    </message>
    <message>
        <source>AUTO Colonnes</source>
        <translation>AUTO Columns</translation>
    </message>
    <message>
        <source>AUTO Douzaines</source>
        <translation>AUTO Dozens</translation>
    </message>
    <message>
        <source>AUTO Figure</source>
        <translation>AUTO Figure</translation>
    </message>
    <message>
        <source>AUTO Hawks</source>
        <translation>AUTO Hawks</translation>
    </message>
    <message>
        <source>AUTO Miroir</source>
        <translation>AUTO Mirror</translation>
    </message>
    <message>
        <source>AUTO Mix</source>
        <translation>AUTO Mix</translation>
    </message>
    <message>
        <source>AUTO Ratio</source>
        <translation>AUTO Ratio</translation>
    </message>
    <message>
        <source>AUTO Sixains</source>
        <translation>AUTO Six-lines</translation>
    </message>
    <message>
        <source>AUTO Suiveuse</source>
        <translation>AUTO Follower</translation>
    </message>
    <message>
        <source>AUTO TR</source>
        <translation>AUTO TR</translation>
    </message>
    <message>
        <source>AUTO Tendance</source>
        <translation>AUTO Trend</translation>
    </message>
    <message>
        <source>AUTO Top</source>
        <translation>AUTO Top</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Association</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>BANKER</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>COMBINE 1</source>
        <translation>COMBINE 1</translation>
    </message>
    <message>
        <source>COMBINE 10</source>
        <translation>COMBINE 10</translation>
    </message>
    <message>
        <source>COMBINE 11</source>
        <translation>COMBINE 11</translation>
    </message>
    <message>
        <source>COMBINE 12</source>
        <translation>COMBINE 12</translation>
    </message>
    <message>
        <source>COMBINE 13</source>
        <translation>COMBINE 13</translation>
    </message>
    <message>
        <source>COMBINE 14</source>
        <translation>COMBINE 14</translation>
    </message>
    <message>
        <source>COMBINE 15</source>
        <translation>COMBINE 15</translation>
    </message>
    <message>
        <source>COMBINE 16</source>
        <translation>COMBINE 16</translation>
    </message>
    <message>
        <source>COMBINE 17</source>
        <translation>COMBINE 17</translation>
    </message>
    <message>
        <source>COMBINE 18</source>
        <translation>COMBINE 18</translation>
    </message>
    <message>
        <source>COMBINE 19</source>
        <translation>COMBINE 19</translation>
    </message>
    <message>
        <source>COMBINE 2</source>
        <translation>COMBINE 2</translation>
    </message>
    <message>
        <source>COMBINE 20</source>
        <translation>COMBINE 20</translation>
    </message>
    <message>
        <source>COMBINE 21</source>
        <translation>COMBINE 21</translation>
    </message>
    <message>
        <source>COMBINE 22</source>
        <translation>COMBINE 22</translation>
    </message>
    <message>
        <source>COMBINE 23</source>
        <translation>COMBINE 23</translation>
    </message>
    <message>
        <source>COMBINE 24</source>
        <translation>COMBINE 24</translation>
    </message>
    <message>
        <source>COMBINE 25</source>
        <translation>COMBINE 25</translation>
    </message>
    <message>
        <source>COMBINE 26</source>
        <translation>COMBINE 26</translation>
    </message>
    <message>
        <source>COMBINE 27</source>
        <translation>COMBINE 27</translation>
    </message>
    <message>
        <source>COMBINE 28</source>
        <translation>COMBINE 28</translation>
    </message>
    <message>
        <source>COMBINE 29</source>
        <translation>COMBINE 29</translation>
    </message>
    <message>
        <source>COMBINE 3</source>
        <translation>COMBINE 3</translation>
    </message>
    <message>
        <source>COMBINE 30</source>
        <translation>COMBINE 30</translation>
    </message>
    <message>
        <source>COMBINE 31</source>
        <translation>COMBINE 31</translation>
    </message>
    <message>
        <source>COMBINE 32</source>
        <translation>COMBINE 32</translation>
    </message>
    <message>
        <source>COMBINE 33</source>
        <translation>COMBINE 33</translation>
    </message>
    <message>
        <source>COMBINE 34</source>
        <translation>COMBINE 34</translation>
    </message>
    <message>
        <source>COMBINE 35</source>
        <translation>COMBINE 35</translation>
    </message>
    <message>
        <source>COMBINE 36</source>
        <translation>COMBINE 36</translation>
    </message>
    <message>
        <source>COMBINE 4</source>
        <translation>COMBINE 4</translation>
    </message>
    <message>
        <source>COMBINE 5</source>
        <translation>COMBINE 5</translation>
    </message>
    <message>
        <source>COMBINE 6</source>
        <translation>COMBINE 6</translation>
    </message>
    <message>
        <source>COMBINE 7</source>
        <translation>COMBINE 7</translation>
    </message>
    <message>
        <source>COMBINE 8</source>
        <translation>COMBINE 8</translation>
    </message>
    <message>
        <source>COMBINE 9</source>
        <translation>COMBINE 9</translation>
    </message>
    <message>
        <source>Col Chaude inverse</source>
        <translation>Hot column reverse</translation>
    </message>
    <message>
        <source>Colonne Chaude</source>
        <translation>Hot column</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>D2</translation>
    </message>
    <message>
        <source>D3</source>
        <translation>D3</translation>
    </message>
    <message>
        <source>DS Secteur</source>
        <translation>DS Sector</translation>
    </message>
    <message>
        <source>DS Secteur inverse</source>
        <translation>DS Sector reverse</translation>
    </message>
    <message>
        <source>DS cavalier</source>
        <translation>DS split</translation>
    </message>
    <message>
        <source>Doublette</source>
        <translation>Doublet</translation>
    </message>
    <message>
        <source>Douz Chaude inverse</source>
        <translation>Hot dozen reverse</translation>
    </message>
    <message>
        <source>Douzaine Chaude</source>
        <translation>Hot dozen</translation>
    </message>
    <message>
        <source>Ecart TR</source>
        <translation>Gap TR</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Etoile</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Figure 01</source>
        <translation>Figure 01</translation>
    </message>
    <message>
        <source>Figure 02</source>
        <translation>Figure 02</translation>
    </message>
    <message>
        <source>Figure 03</source>
        <translation>Figure 03</translation>
    </message>
    <message>
        <source>Figure 04</source>
        <translation>Figure 04</translation>
    </message>
    <message>
        <source>Figure 05</source>
        <translation>Figure 05</translation>
    </message>
    <message>
        <source>Figure 06</source>
        <translation>Figure 06</translation>
    </message>
    <message>
        <source>Figure 07</source>
        <translation>Figure 07</translation>
    </message>
    <message>
        <source>Figure 08</source>
        <translation>Figure 08</translation>
    </message>
    <message>
        <source>Figure 09</source>
        <translation>Figure 09</translation>
    </message>
    <message>
        <source>Figure 10</source>
        <translation>Figure 10</translation>
    </message>
    <message>
        <source>Figure 11</source>
        <translation>Figure 11</translation>
    </message>
    <message>
        <source>Figure 12</source>
        <translation>Figure 12</translation>
    </message>
    <message>
        <source>Figure 13</source>
        <translation>Figure 13</translation>
    </message>
    <message>
        <source>Figure 14</source>
        <translation>Figure 14</translation>
    </message>
    <message>
        <source>Figure 15</source>
        <translation>Figure 15</translation>
    </message>
    <message>
        <source>Figure 16</source>
        <translation>Figure 16</translation>
    </message>
    <message>
        <source>Figure 17</source>
        <translation>Figure 17</translation>
    </message>
    <message>
        <source>Figure 18</source>
        <translation>Figure 18</translation>
    </message>
    <message>
        <source>Figure 19</source>
        <translation>Figure 19</translation>
    </message>
    <message>
        <source>Figure 20</source>
        <translation>Figure 20</translation>
    </message>
    <message>
        <source>Figure 21</source>
        <translation>Figure 21</translation>
    </message>
    <message>
        <source>Figure 22</source>
        <translation>Figure 22</translation>
    </message>
    <message>
        <source>Figure 23</source>
        <translation>Figure 23</translation>
    </message>
    <message>
        <source>Figure 24</source>
        <translation>Figure 24</translation>
    </message>
    <message>
        <source>Figure 25</source>
        <translation>Figure 25</translation>
    </message>
    <message>
        <source>Figure 26</source>
        <translation>Figure 26</translation>
    </message>
    <message>
        <source>Figure 27</source>
        <translation>Figure 27</translation>
    </message>
    <message>
        <source>Figure 28</source>
        <translation>Figure 28</translation>
    </message>
    <message>
        <source>Figure 29</source>
        <translation>Figure 29</translation>
    </message>
    <message>
        <source>Figure 30</source>
        <translation>Figure 30</translation>
    </message>
    <message>
        <source>Figure 31</source>
        <translation>Figure 31</translation>
    </message>
    <message>
        <source>Figure 32</source>
        <translation>Figure 32</translation>
    </message>
    <message>
        <source>Figure 33</source>
        <translation>Figure 33</translation>
    </message>
    <message>
        <source>Figure 34</source>
        <translation>Figure 34</translation>
    </message>
    <message>
        <source>Figure 35</source>
        <translation>Figure 35</translation>
    </message>
    <message>
        <source>Figure 36</source>
        <translation>Figure 36</translation>
    </message>
    <message>
        <source>Figure 37</source>
        <translation>Figure 37</translation>
    </message>
    <message>
        <source>Figure 38</source>
        <translation>Figure 38</translation>
    </message>
    <message>
        <source>Figure 39</source>
        <translation>Figure 39</translation>
    </message>
    <message>
        <source>Figure 40</source>
        <translation>Figure 40</translation>
    </message>
    <message>
        <source>Figure 41</source>
        <translation>Figure 41</translation>
    </message>
    <message>
        <source>Figure 42</source>
        <translation>Figure 42</translation>
    </message>
    <message>
        <source>Figure 43</source>
        <translation>Figure 43</translation>
    </message>
    <message>
        <source>Figure 44</source>
        <translation>Figure 44</translation>
    </message>
    <message>
        <source>Figure 45</source>
        <translation>Figure 45</translation>
    </message>
    <message>
        <source>Figure 46</source>
        <translation>Figure 46</translation>
    </message>
    <message>
        <source>Figure 47</source>
        <translation>Figure 47</translation>
    </message>
    <message>
        <source>Figure 48</source>
        <translation>Figure 48</translation>
    </message>
    <message>
        <source>Figure 49</source>
        <translation>Figure 49</translation>
    </message>
    <message>
        <source>Figure 50</source>
        <translation>Figure 50</translation>
    </message>
    <message>
        <source>Figure 51</source>
        <translation>Figure 51</translation>
    </message>
    <message>
        <source>Figure 52</source>
        <translation>Figure 52</translation>
    </message>
    <message>
        <source>Figure 53</source>
        <translation>Figure 53</translation>
    </message>
    <message>
        <source>Figure 54</source>
        <translation>Figure 54</translation>
    </message>
    <message>
        <source>Figure 55</source>
        <translation>Figure 55</translation>
    </message>
    <message>
        <source>Figure 56</source>
        <translation>Figure 56</translation>
    </message>
    <message>
        <source>Figure 57</source>
        <translation>Figure 57</translation>
    </message>
    <message>
        <source>Figure 58</source>
        <translation>Figure 58</translation>
    </message>
    <message>
        <source>Figure 59</source>
        <translation>Figure 59</translation>
    </message>
    <message>
        <source>Figure 60</source>
        <translation>Figure 60</translation>
    </message>
    <message>
        <source>Figure 61</source>
        <translation>Figure 61</translation>
    </message>
    <message>
        <source>Figure 62</source>
        <translation>Figure 62</translation>
    </message>
    <message>
        <source>Figure 63</source>
        <translation>Figure 63</translation>
    </message>
    <message>
        <source>Figure 64</source>
        <translation>Figure 64</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>GP inverse</source>
        <translation>GP reverse</translation>
    </message>
    <message>
        <source>H(P/B)</source>
        <translation>H(P/B)</translation>
    </message>
    <message>
        <source>Inv H(P/B)</source>
        <translation>Inv H(P/B)</translation>
    </message>
    <message>
        <source>Inv M(P/B)</source>
        <translation>Inv M(P/B)</translation>
    </message>
    <message>
        <source>Les Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Les Sections +</source>
        <translation>Sections +</translation>
    </message>
    <message>
        <source>Les Sections inverse</source>
        <translation>Sections reverse</translation>
    </message>
    <message>
        <source>Logs 15</source>
        <translation>Logs 15</translation>
    </message>
    <message>
        <source>Logs 19</source>
        <translation>Logs 19</translation>
    </message>
    <message>
        <source>Logs 19 inverse</source>
        <translation>Logs 19 reverse</translation>
    </message>
    <message>
        <source>Loi Tiers COLD</source>
        <translation>Law of thirds COLD</translation>
    </message>
    <message>
        <source>Loi Tiers HOT</source>
        <translation>Law of thirds HOT</translation>
    </message>
    <message>
        <source>Loi Tiers MED</source>
        <translation>Law of thirds MED</translation>
    </message>
    <message>
        <source>M Col inverse</source>
        <translation>M Columns reverse</translation>
    </message>
    <message>
        <source>M Colonnes</source>
        <translation>M Columns</translation>
    </message>
    <message>
        <source>M Douz inverse</source>
        <translation>M Dozens reverse</translation>
    </message>
    <message>
        <source>M Douzaines</source>
        <translation>M Dozens</translation>
    </message>
    <message>
        <source>M S1-S2</source>
        <translation>M S1-S2</translation>
    </message>
    <message>
        <source>M S1-S2 inverse</source>
        <translation>M S1-S2 reverse</translation>
    </message>
    <message>
        <source>M T1-T2</source>
        <translation>M T1-T2</translation>
    </message>
    <message>
        <source>M T1-T2 inv</source>
        <translation>M T1-T2 rev</translation>
    </message>
    <message>
        <source>M(P/B)</source>
        <translation>M(P/B)</translation>
    </message>
    <message>
        <source>MARS</source>
        <translation>MARS</translation>
    </message>
    <message>
        <source>MARS 2</source>
        <translation>MARS 2</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Numérologie</source>
        <translation>Numerology</translation>
    </message>
    <message>
        <source>Omega Speed</source>
        <translation>Omega Speed</translation>
    </message>
    <message>
        <source>Omega V2000</source>
        <translation>Omega V2000</translation>
    </message>
    <message>
        <source>Omega V2000+</source>
        <translation>Omega V2000+</translation>
    </message>
    <message>
        <source>Orphelins</source>
        <translation>Orphelins</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>PLAYER</translation>
    </message>
    <message>
        <source>Perpetuum</source>
        <translation>Perpetuum</translation>
    </message>
    <message>
        <source>Perpetuum 2</source>
        <translation>Perpetuum 2</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Quartiers TR</source>
        <translation>Quarters TR</translation>
    </message>
    <message>
        <source>Quartiers TR inverse</source>
        <translation>Quarters TR reverse</translation>
    </message>
    <message>
        <source>Reverses</source>
        <translation>Reverses</translation>
    </message>
    <message>
        <source>Reverses inverse</source>
        <translation>Reverses inverted</translation>
    </message>
    <message>
        <source>S Colonnes</source>
        <translation>S Columns</translation>
    </message>
    <message>
        <source>S Colonnes inverse</source>
        <translation>S Columns reverse</translation>
    </message>
    <message>
        <source>S Douzaines</source>
        <translation>S Dozens</translation>
    </message>
    <message>
        <source>S Douzaines inverse</source>
        <translation>S Dozens reverse</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>SX1</source>
        <translation>SX1</translation>
    </message>
    <message>
        <source>SX2</source>
        <translation>SX2</translation>
    </message>
    <message>
        <source>SX3</source>
        <translation>SX3</translation>
    </message>
    <message>
        <source>SX4</source>
        <translation>SX4</translation>
    </message>
    <message>
        <source>SX5</source>
        <translation>SX5</translation>
    </message>
    <message>
        <source>SX6</source>
        <translation>SX6</translation>
    </message>
    <message>
        <source>SectOR</source>
        <translation>SectOR</translation>
    </message>
    <message>
        <source>Secteur 1</source>
        <translation>Sector 1</translation>
    </message>
    <message>
        <source>Secteur 2</source>
        <translation>Sector 2</translation>
    </message>
    <message>
        <source>Secteur 3</source>
        <translation>Sector 3</translation>
    </message>
    <message>
        <source>Secteur 4</source>
        <translation>Sector 4</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Signature inverse</source>
        <translation>Signature reverse</translation>
    </message>
    <message>
        <source>Speedway</source>
        <translation>Speedway</translation>
    </message>
    <message>
        <source>Suiveuse</source>
        <translation>Follower</translation>
    </message>
    <message>
        <source>Suiveuse +</source>
        <translation>Follower +</translation>
    </message>
    <message>
        <source>Suiveuse Sixains</source>
        <translation>Follower Six-lines</translation>
    </message>
    <message>
        <source>Suiveuse TR</source>
        <translation>Follower TR</translation>
    </message>
    <message>
        <source>Suiveuse inverse</source>
        <translation>Follower reverse</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>TX1</source>
        <translation>TX1</translation>
    </message>
    <message>
        <source>TX10</source>
        <translation>TX10</translation>
    </message>
    <message>
        <source>TX11</source>
        <translation>TX11</translation>
    </message>
    <message>
        <source>TX12</source>
        <translation>TX12</translation>
    </message>
    <message>
        <source>TX2</source>
        <translation>TX2</translation>
    </message>
    <message>
        <source>TX3</source>
        <translation>TX3</translation>
    </message>
    <message>
        <source>TX4</source>
        <translation>TX4</translation>
    </message>
    <message>
        <source>TX5</source>
        <translation>TX5</translation>
    </message>
    <message>
        <source>TX6</source>
        <translation>TX6</translation>
    </message>
    <message>
        <source>TX7</source>
        <translation>TX7</translation>
    </message>
    <message>
        <source>TX8</source>
        <translation>TX8</translation>
    </message>
    <message>
        <source>TX9</source>
        <translation>TX9</translation>
    </message>
    <message>
        <source>Tend Secteur inverse</source>
        <translation>Sector trend reverse</translation>
    </message>
    <message>
        <source>Tendance Secteur</source>
        <translation>Sector trend</translation>
    </message>
    <message>
        <source>Terminaisons</source>
        <translation>Finals</translation>
    </message>
    <message>
        <source>Thorp</source>
        <translation>Thorp</translation>
    </message>
    <message>
        <source>Tiers 1</source>
        <translation>Third 1</translation>
    </message>
    <message>
        <source>Tiers 2</source>
        <translation>Third 2</translation>
    </message>
    <message>
        <source>Tiers 3</source>
        <translation>Third 3</translation>
    </message>
    <message>
        <source>Tiers Voisins</source>
        <translation>Tiers Voisins</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Triplette</source>
        <translation>Triplet</translation>
    </message>
    <message>
        <source>Triés COLD</source>
        <translation>Sorted COLD</translation>
    </message>
    <message>
        <source>Triés HOT</source>
        <translation>Sorted HOT</translation>
    </message>
    <message>
        <source>Triés MED</source>
        <translation>Sorted MED</translation>
    </message>
    <message>
        <source>Ultra DS</source>
        <translation>Ultra DS</translation>
    </message>
    <message>
        <source>Voisin 4</source>
        <translation>Neighbours 4</translation>
    </message>
    <message>
        <source>Voisin X(0)</source>
        <translation>Neighbours X(0)</translation>
    </message>
    <message>
        <source>Voisin X(2)</source>
        <translation>Neighbours X(2)</translation>
    </message>
    <message>
        <source>Voisin X(6)</source>
        <translation>Neighbours X(6)</translation>
    </message>
    <message>
        <source>Voisins +</source>
        <translation>Neighbours +</translation>
    </message>
    <message>
        <source>Voisins 0</source>
        <translation>Voisins 0</translation>
    </message>
    <message>
        <source>Voisins 0 inverse</source>
        <translation>Voisins 0 reverse</translation>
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
    <name>NumberGrid</name>
    <message>
        <source>1ère 12</source>
        <translation>1st 12</translation>
    </message>
    <message>
        <source>2e 12</source>
        <translation>2nd 12</translation>
    </message>
    <message>
        <source>3e 12</source>
        <translation>3rd 12</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Noir</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Impair</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>mise %1</source>
        <translation>stake %1</translation>
    </message>
</context>
<context>
    <name>OtherConfig</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Rester au premier plan</source>
        <translation>Stay on top</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>PlayKey</name>
    <message>
        <source>%1, mise %2</source>
        <translation>%1, stake %2</translation>
    </message>
</context>
<context>
    <name>PlayScreen</name>
    <message>
        <source>Réglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Grille des numéros</source>
        <translation>Number grid</translation>
    </message>
    <message>
        <source>Cylindre</source>
        <translation>Racetrack</translation>
    </message>
    <message>
        <source>Mise : </source>
        <translation>Stake: </translation>
    </message>
    <message>
        <source>Spins : </source>
        <translation>Spins: </translation>
    </message>
    <message>
        <source>N° : </source>
        <translation>No.: </translation>
    </message>
    <message>
        <source>Jeton : </source>
        <translation>Chip: </translation>
    </message>
    <message>
        <source>Profit : </source>
        <translation>Profit: </translation>
    </message>
    <message>
        <source>Aucun numéro joué</source>
        <translation>No number played yet</translation>
    </message>
    <message>
        <source>Retirer le dernier numéro</source>
        <translation>Remove the last number</translation>
    </message>
    <message>
        <source>Ne garder que les derniers numéros</source>
        <translation>Keep only the latest numbers</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Les montantes repartent de leur première mise</source>
        <translation>The progressions start again from their first stake</translation>
    </message>
    <message>
        <source>Clavier : T, P ou B joue un coup ; Ctrl+Z ou Suppr retire le dernier.</source>
        <translation>Keyboard: T, P or B plays a hand; Ctrl+Z or Delete removes the last one.</translation>
    </message>
    <message>
        <source>Clavier : tapez un numéro puis Entrée ; Retour arrière corrige ; Ctrl+Z ou Suppr retire le dernier numéro.</source>
        <translation>Keyboard: type a number then Enter; Backspace corrects; Ctrl+Z or Delete removes the last number.</translation>
    </message>
    <message>
        <source>Saisie</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Refusé</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Courbe des gains</source>
        <translation>Profit curve</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Rapide</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Ordre des méthodes</source>
        <translation>Order of the methods</translation>
    </message>
    <message>
        <source>Filtrer par nom</source>
        <translation>Filter by name</translation>
    </message>
    <message>
        <source>Mode split</source>
        <translation>Split mode</translation>
    </message>
    <message>
        <source>Choisir les méthodes du mode split</source>
        <translation>Choose the split mode&apos;s methods</translation>
    </message>
    <message>
        <source>Quitter le mode split</source>
        <translation>Leave split mode</translation>
    </message>
    <message>
        <source>Configurer les méthodes du mode</source>
        <translation>Set up the mode&apos;s methods</translation>
    </message>
    <message>
        <source>Numéros par écart</source>
        <translation>Numbers by gap</translation>
    </message>
    <message>
        <source>Colorer les numéros par le nombre de coups depuis leur sortie</source>
        <translation>Colour the numbers by the spins since they last came</translation>
    </message>
    <message>
        <source>Coups depuis la sortie :</source>
        <translation>Spins since it came:</translation>
    </message>
    <message>
        <source>0 à 9</source>
        <translation>0 to 9</translation>
    </message>
    <message>
        <source>10 à 36</source>
        <translation>10 to 36</translation>
    </message>
    <message>
        <source>37 à 73</source>
        <translation>37 to 73</translation>
    </message>
    <message>
        <source>74 et plus</source>
        <translation>74 and more</translation>
    </message>
    <message>
        <source>Seulement les méthodes jouées</source>
        <translation>Only the methods played</translation>
    </message>
</context>
<context>
    <name>PlayedValuesConfig</name>
    <message>
        <source>Exporter une permanence</source>
        <translation>Export a history</translation>
    </message>
    <message>
        <source>Ajouter une permanence</source>
        <translation>Add a history</translation>
    </message>
    <message>
        <source>Réduction de permanence</source>
        <translation>History reduction</translation>
    </message>
    <message>
        <source>Garder les derniers numéros</source>
        <translation>Keep the latest numbers</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Permanence court terme</source>
        <translation>Short-term history</translation>
    </message>
    <message>
        <source>Taille d&apos;échantillon</source>
        <translation>Sample size</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Un numéro par ligne, le plus ancien en premier.</source>
        <translation>One number per line, the oldest first.</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>ProfitPanel</name>
    <message>
        <source>Gagnés %1 · Perdus %2 · Misé %3 · Mise max %4</source>
        <translation>Won %1 · Lost %2 · Staked %3 · Top stake %4</translation>
    </message>
    <message>
        <source>Remettre les statistiques à zéro</source>
        <translation>Reset the statistics</translation>
    </message>
    <message>
        <source>Fermer la courbe</source>
        <translation>Close the curve</translation>
    </message>
    <message>
        <source>Courbe des gains</source>
        <translation>Profit curve</translation>
    </message>
    <message>
        <source>Coup %1 : %2</source>
        <translation>Spin %1: %2</translation>
    </message>
    <message>
        <source>La courbe commence au premier coup misé</source>
        <translation>The curve starts at the first spin staked</translation>
    </message>
    <message>
        <source>Profit %1 · max %2 · min %3</source>
        <translation>Profit %1 · max %2 · min %3</translation>
    </message>
</context>
<context>
    <name>Racetrack</name>
    <message>
        <source>Cylindre</source>
        <translation>Racetrack</translation>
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
    <message>
        <source>Permanences</source>
        <translation>Histories</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Méthodes et montantes</source>
        <translation>Methods and progressions</translation>
    </message>
</context>
<context>
    <name>Sorts</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score B+</source>
        <translation>Block+ score</translation>
    </message>
    <message>
        <source>Score Bleu</source>
        <translation>Blue score</translation>
    </message>
    <message>
        <source>Score EM</source>
        <translation>Mean gap score (EM)</translation>
    </message>
    <message>
        <source>Score Ecart Moyen</source>
        <translation>Mean gap score</translation>
    </message>
    <message>
        <source>Score Hors Blocs</source>
        <translation>Out-of-block score</translation>
    </message>
    <message>
        <source>Score Jaune</source>
        <translation>Yellow score</translation>
    </message>
    <message>
        <source>Score Masse Egale</source>
        <translation>Flat stake score</translation>
    </message>
    <message>
        <source>Score Ratio</source>
        <translation>Ratio score</translation>
    </message>
    <message>
        <source>Score Ratio CT</source>
        <translation>Short-term ratio score</translation>
    </message>
    <message>
        <source>Score Retour Tend.</source>
        <translation>Trend return score</translation>
    </message>
    <message>
        <source>Score Tend.</source>
        <translation>Trend score</translation>
    </message>
    <message>
        <source>Score Tend. Forte</source>
        <translation>Strong trend score</translation>
    </message>
    <message>
        <source>Score Tend. Plus</source>
        <translation>Trend plus score</translation>
    </message>
    <message>
        <source>Score Total</source>
        <translation>Total score</translation>
    </message>
    <message>
        <source>Score Vert</source>
        <translation>Green score</translation>
    </message>
    <message>
        <source>Score Viseur</source>
        <translation>Sight score</translation>
    </message>
</context>
<context>
    <name>StakeBadge</name>
    <message>
        <source>Mise %1</source>
        <translation>Stake %1</translation>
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
