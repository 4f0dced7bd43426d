<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Arrangement</name>
    <message>
        <source>not JSON: %1</source>
        <translation>δεν είναι JSON: %1</translation>
    </message>
    <message>
        <source>not JSON: line %1, column %2: %3</source>
        <translation>δεν είναι JSON: γραμμή %1, στήλη %2: %3</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>αριθμός πολύ μεγάλος για να διαβαστεί: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>charge %1 has no &quot;%2&quot;</source>
        <translation>στο φορτίο %1 λείπει το &quot;%2&quot;</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, not a whole number</source>
        <translation>φορτίο %1: το %2 είναι %3, όχι ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is %3, outside %4 to %5</source>
        <translation>φορτίο %1: το %2 είναι %3, εκτός του διαστήματος %4 έως %5</translation>
    </message>
    <message>
        <source>no &quot;voltaria&quot; version: not a Voltaria arrangement file</source>
        <translation>δεν υπάρχει έκδοση &quot;voltaria&quot;: δεν είναι αρχείο διάταξης του Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1, not a whole number</source>
        <translation>η έκδοση &quot;voltaria&quot; είναι %1, όχι ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>the file is version %1, newer than this program reads (%2); a newer Voltaria reads it</source>
        <translation>το αρχείο είναι της έκδοσης %1, νεότερης από αυτή που διαβάζει αυτό το πρόγραμμα (%2)· το διαβάζει ένα νεότερο Voltaria</translation>
    </message>
    <message>
        <source>the &quot;voltaria&quot; version is %1; versions start at 1</source>
        <translation>η έκδοση &quot;voltaria&quot; είναι %1· οι εκδόσεις αρχίζουν από το 1</translation>
    </message>
    <message>
        <source>charge %1 is %2, not an object like {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</source>
        <translation>το φορτίο %1 είναι %2, όχι αντικείμενο όπως {&quot;x&quot;: 0, &quot;y&quot;: 0, &quot;q&quot;: 1}</translation>
    </message>
    <message>
        <source>charge %1&apos;s q is 0; a charge is %2 to %3 other than 0</source>
        <translation>φορτίο %1: το q είναι 0· ένα φορτίο είναι από %2 έως %3 εκτός από το 0</translation>
    </message>
    <message>
        <source>no &quot;charges&quot;</source>
        <translation>δεν υπάρχει &quot;charges&quot;</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is %1, not a list</source>
        <translation>το &quot;charges&quot; είναι %1, όχι λίστα</translation>
    </message>
    <message>
        <source>&quot;charges&quot; is empty; an arrangement has 1 to %1 charges</source>
        <translation>το &quot;charges&quot; είναι κενό· μια διάταξη έχει από 1 έως %1 φορτία</translation>
    </message>
    <message>
        <source>&quot;charges&quot; holds %1; an arrangement has 1 to %2 charges</source>
        <translation>το &quot;charges&quot; περιέχει %1 στοιχεία· μια διάταξη έχει από 1 έως %2 φορτία</translation>
    </message>
    <message>
        <source>charges %1 and %2 are at the same point (%3, %4)</source>
        <translation>τα φορτία %1 και %2 βρίσκονται στο ίδιο σημείο (%3, %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not true or false</source>
        <translation>το &quot;%1&quot; είναι %2, ούτε true ούτε false</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>not UTF-8: byte %1 at line %2, column %3 begins no UTF-8 character</source>
        <translation>δεν είναι UTF-8: το byte %1 στη γραμμή %2, στήλη %3 δεν αρχίζει κανέναν χαρακτήρα UTF-8</translation>
    </message>
    <message>
        <source>not JSON: the file ends at line %1, column %2 before its JSON does (is it cut short?)</source>
        <translation>δεν είναι JSON: το αρχείο τελειώνει στη γραμμή %1, στήλη %2 πριν τελειώσει το JSON του (μήπως είναι κομμένο;)</translation>
    </message>
    <message>
        <source>the file holds %1, not a JSON object {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</source>
        <translation>το αρχείο περιέχει %1, όχι αντικείμενο JSON {&quot;voltaria&quot;: 1, &quot;charges&quot;: [...]}</translation>
    </message>
    <message>
        <source>charge %1&apos;s %2 is missing; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>φορτίο %1: λείπει το %2· ένα φορτίο γράφεται x,y,q, τρεις ακέραιοι αριθμοί όπως -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is empty; a charge is x,y,q, three whole numbers such as -210,0,2</source>
        <translation>το φορτίο %1 είναι κενό· ένα φορτίο γράφεται x,y,q, τρεις ακέραιοι αριθμοί όπως -210,0,2</translation>
    </message>
    <message>
        <source>charge %1 is %2, not x,y,q: three whole numbers such as -210,0,2</source>
        <translation>το φορτίο %1 είναι %2, όχι x,y,q: τρεις ακέραιοι αριθμοί όπως -210,0,2</translation>
    </message>
    <message>
        <source>no charges; an arrangement has 1 to %1 charges, written x,y,q;x,y,q such as -210,0,2;210,0,-1</source>
        <translation>κανένα φορτίο· μια διάταξη έχει από 1 έως %1 φορτία, γραμμένα x,y,q;x,y,q όπως -210,0,2;210,0,-1</translation>
    </message>
    <message>
        <source>%1 charges; an arrangement has 1 to %2 charges</source>
        <translation>%1 φορτία· μια διάταξη έχει από 1 έως %2 φορτία</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB; an arrangement file is a few hundred bytes</source>
        <translation>το αρχείο είναι μεγαλύτερο από 1 MiB· ένα αρχείο διάταξης έχει μερικές εκατοντάδες byte</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Not a regular file but a FIFO</source>
        <translation>Δεν είναι κανονικό αρχείο αλλά FIFO</translation>
    </message>
    <message>
        <source>Not a regular file but a socket</source>
        <translation>Δεν είναι κανονικό αρχείο αλλά υποδοχή (socket)</translation>
    </message>
    <message>
        <source>Not a regular file but a device</source>
        <translation>Δεν είναι κανονικό αρχείο αλλά συσκευή</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Δεν είναι κανονικό αρχείο</translation>
    </message>
</context>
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
        <source>OK</source>
        <translation>Εντάξει</translation>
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
    <message>
        <source>charges &quot;%1&quot;: %2</source>
        <translation>charges &quot;%1&quot;: %2</translation>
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
