<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MainPage</name>
    <message>
        <source>raise the charge</source>
        <translation>αύξηση του φορτίου</translation>
    </message>
    <message>
        <source>lower the charge</source>
        <translation>μείωση του φορτίου</translation>
    </message>
    <message>
        <source>remove the charge</source>
        <translation>αφαίρεση του φορτίου</translation>
    </message>
    <message>
        <source>download the picture as an SVG drawing</source>
        <translation>λήψη της εικόνας ως σχεδίου SVG</translation>
    </message>
    <message>
        <source>Click to close</source>
        <translation>Κάντε κλικ για κλείσιμο</translation>
    </message>
    <message>
        <source>The address sets nothing: %1.</source>
        <translation>Η διεύθυνση δεν ορίζει τίποτα: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of the page</source>
        <translation>&quot;%1&quot; δεν είναι ρύθμιση της σελίδας</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 δίνεται περισσότερες από μία φορές</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 δέχεται %2, όχι &quot;%3&quot;</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ή 1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 έως %1</translation>
    </message>
    <message>
        <source>config and charges both choose the charges; give one of them</source>
        <translation>config και charges ορίζουν και τα δύο τα φορτία· δώστε μόνο ένα</translation>
    </message>
</context>
<context>
    <name>Tfmain</name>
    <message>
        <source>equipotential lines</source>
        <translation>ισοδυναμικές γραμμές</translation>
    </message>
    <message>
        <source>own arrangement</source>
        <translation>δική μου διάταξη</translation>
    </message>
    <message>
        <source>add a charge of +1</source>
        <translation>προσθήκη φορτίου +1</translation>
    </message>
    <message>
        <source>add a charge of -1</source>
        <translation>προσθήκη φορτίου -1</translation>
    </message>
    <message>
        <source>edit this arrangement</source>
        <translation>επεξεργασία αυτής της διάταξης</translation>
    </message>
    <message>
        <source>open an arrangement (Ctrl+O)</source>
        <translation>άνοιγμα διάταξης (Ctrl+O)</translation>
    </message>
    <message>
        <source>save the arrangement (Ctrl+Shift+S)</source>
        <translation>αποθήκευση της διάταξης (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Voltaria arrangements</source>
        <translation>Διατάξεις Voltaria</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot save the arrangement to &quot;%1&quot;: %2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση της διάταξης στο &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>readouts</source>
        <translation>μετρήσεις</translation>
    </message>
    <message>
        <source>total E</source>
        <translation>συνολικό E</translation>
    </message>
    <message>
        <source>E of the positive charge</source>
        <translation>E του θετικού φορτίου</translation>
    </message>
    <message>
        <source>E of the negative charge</source>
        <translation>E του αρνητικού φορτίου</translation>
    </message>
    <message>
        <source>E of the left charge</source>
        <translation>E του αριστερού φορτίου</translation>
    </message>
    <message>
        <source>E of the right charge</source>
        <translation>E του δεξιού φορτίου</translation>
    </message>
    <message>
        <source>potential V</source>
        <translation>δυναμικό V</translation>
    </message>
    <message>
        <source>distance r</source>
        <translation>απόσταση r</translation>
    </message>
    <message>
        <source>charge %1 of %2 selected: q = %3, x = %4, y = %5</source>
        <translation>επιλεγμένο φορτίο %1 από %2: q = %3, x = %4, y = %5</translation>
    </message>
    <message>
        <source>field tools</source>
        <translation>εργαλεία πεδίου</translation>
    </message>
    <message>
        <source>language and help</source>
        <translation>γλώσσα και βοήθεια</translation>
    </message>
    <message>
        <source>more tools</source>
        <translation>περισσότερα εργαλεία</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>Εικόνες PNG</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>Σχέδια SVG</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Έγγραφα PDF</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Εκτύπωση...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Προεπισκόπηση εκτύπωσης...</translation>
    </message>
    <message>
        <source>Paper st&amp;yle (white background)</source>
        <translation>Στυλ &amp;χαρτιού (λευκό φόντο)</translation>
    </message>
    <message>
        <source>print the picture (Ctrl+P)</source>
        <translation>εκτύπωση της εικόνας (Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>Αποθήκευ&amp;ση εικόνας...</translation>
    </message>
    <message>
        <source>Arrangement of charges</source>
        <translation>Διάταξη φορτίων</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Cannot write the picture to &quot;%1&quot;: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή της εικόνας στο &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
