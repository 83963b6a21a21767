#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QFileInfo>
#include <QtTest>
#include <functional>
#include <QFileDialog>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QSettings>
#include <QStandardPaths>

#include "fake_platform.h"
#include "legend/drawing/document.h"
#include "legend/engine.h"
#include "legend/parameters.h"
#include "legend/drawing/svg_text.h"
#include "legend/formats/qgis_values.h"
#include "legend/legend_form.h"
#include "legend/form_engine.h"
#include "door/door_form.h"
#include "legend/reading/legend_reader.h"
#include "window/category_grid_editor.h"
#include "window/engine_text.h"
#include "window/help_text.h"
#include "window/legend_preview.h"
#include "window/settings_group.h"
#include "window/svg_code_pane.h"
#include "window/tmainform.h"
#include "window/window_translations.h"

namespace {

// Read without text mode, so carriage returns stay and a comparison covers the line endings too. A
// file that does not open gives an empty array, which then differs from the built legend in the
// comparison.
QByteArray Golden(const QString& name)
{
    QFile file(QStringLiteral(GOLDEN_DIR "/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Gives the bytes as they are on disk, with no translation of line endings or encoding, which the
// tests of saved files count on.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The window's legend as the engine's form, to compare with the engine's own build.
legend::LegendForm FormShown(const TMainForm& form)
{
    return door::FormOf(form.CurrentForm()).form;
}

// The help text as the window shows it, lines separated by line feeds.
QString ShownHelpText()
{
    return QString::fromStdString(HelpText()).replace("\r\n", "\n");
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    FakePlatform* platform = nullptr;
    TMainForm* form = nullptr;

    // Clicks the button instead of setting its state, so the window's own handlers run as they do
    // for a user. The button's id is also the diagram type's number in the form: after button 2,
    // CurrentForm().diagramType is 2.
    void SelectType(int type) { form->RadioGroupDiagramTypeItems->button(type)->click(); }
    // Gives an empty string when nothing was shown, so a comparison fails with a readable
    // difference instead of reading past the end of an empty list.
    QString LastMessage() const { return platform->messages.empty() ? QString() : platform->messages.back().text; }
    // The names of the inputs, labels and the circle group that are shown.
    QStringList Shown() const
    {
        QStringList shown;
        for (const WindowInput& input : kWindowInputs) {
            // Whole groups of settings are left out, so that the count checked in
            // showsTheFieldSetOfTheSelectedType is one of single inputs and labels.
            if (input.kind == InputKind::SettingsGroup)
                continue;
            // An input may lack a control or a label, hence the null test. isHidden asks for the
            // widget's own hidden flag and so works in a window that was not shown, where
            // isVisible would be false for all of them.
            for (QWidget* widget : {form->InputControl(input.input), form->InputLabel(input.input)})
                if (widget && !widget->isHidden())
                    shown << widget->objectName();
        }
        return shown;
    }
    // Plays a user who types and then tabs on. The text is set after the focus has arrived, so
    // that the loss of focus is what sets off the check. The window must be active beforehand, or
    // no focus events come. Handling the waiting events at the end lets queued work, such as a
    // return of the focus, finish before the caller looks.
    void LeaveField(QLineEdit* field, const QString& text, QWidget* next)
    {
        field->setFocus(Qt::TabFocusReason);
        field->setText(text);
        next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Settings the tests write never reach the user's.
        QStandardPaths::setTestModeEnabled(true);
        // Starts from nothing, so a size or folder stored by an earlier run cannot change what
        // these tests see.
        QSettings().clear();
    }
    void init()
    {
        // The platform comes first because the window is built on it, and it gets its parent last
        // because that is the window just made.
        platform = new FakePlatform;
        form = new TMainForm(*platform);
        platform->SetParent(form);
    }
    void cleanup()
    {
        // The window goes before the platform it was built on, so nothing it does while closing
        // down can reach a deleted object.
        delete form;
        delete platform;
    }

    void startsAtTheSizeThatHoldsEveryControl()
    {
        // "[*]" is where the modified mark shows; a window that starts is not modified.
        QCOMPARE(form->windowTitle(), QStringLiteral("Tobrimeer - Create SVG-legend for pie charts[*]"));
        QVERIFY(!form->isWindowModified());
        // The controls' area and the status bar below the menu bar hold every control.
        QCOMPARE(form->Client->size(), QSize(894, 611));
        QCOMPARE(form->size(), QSize(894, 630 + form->MenuBar->height()));
        QVERIFY(!form->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());
        QVERIFY(ShownHelpText().startsWith("PURPOSE\nCreate legends for maps with pie charts, circles or bar charts"));
        QVERIFY(!form->CodeBuilt());
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("Legend"));
        QCOMPARE(form->EditLegendaTitel->toolTip(), QStringLiteral("Legend title "));
        QCOMPARE(form->EditPaginaBreedte->text(), QStringLiteral("160"));
        QCOMPARE(form->EditStraal->text(), QStringLiteral("42"));
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("100"));
        QCOMPARE(form->EditCirkelKleur->text(), QStringLiteral("Red"));
        QCOMPARE(form->EditStaafBreedte->text(), QStringLiteral("14.173"));
        QCOMPARE(form->EditStaafBreedte->placeholderText(), QStringLiteral("Bar width in points"));
        QCOMPARE(form->EditParten->currentText(), QStringLiteral("6"));
        QCOMPARE(form->EditParten->count(), 12);
        QCOMPARE(form->BtnMaakSVG->geometry(), QRect(796, 135, 90, 25));
        QCOMPARE(form->CodeAndPreview->geometry(), QRect(8, 230, 878, 381));  // ends above the status bar
        // Every command lies clear of the diagram types and above the code,
        // so that a click anywhere on it reaches it.
        for (QWidget* command : {static_cast<QWidget*>(form->BtnMaakSVG), static_cast<QWidget*>(form->BtnOpslaan),
                                 static_cast<QWidget*>(form->BtnAfsluiten), static_cast<QWidget*>(form->ButtonToonIntro),
                                 static_cast<QWidget*>(form->ButtonToonMaten)}) {
            QVERIFY2(!command->geometry().intersects(form->RadioGroupDiagramType->geometry()),
                     qPrintable(command->objectName()));
            QVERIFY2(command->geometry().bottom() < form->CodeAndPreview->geometry().top(),
                     qPrintable(command->objectName()));
        }
        QCOMPARE(form->Memo1->parentWidget(), form->CodeAndPreview);
        QCOMPARE(form->StatusBar1->geometry(), QRect(0, form->MenuBar->height() + 611, 894, 19));
        QCOMPARE(form->RadioGroupDiagramTypeItems->checkedId(), 0);
        QCOMPARE(form->RadioGroupCirkelsItems->checkedId(), -1);

        const char* grid[7][3] = {{"Category", "Label", "Color"}, {"1", "Label 1", "Red"},
                                  {"2", "Label 2", "Yellow"},     {"3", "Label 3", "Blue"},
                                  {"4", "Label 4", "Green"},      {"5", "Label 5", "Magenta"},
                                  {"6", "Label 6", "Cyan"}};
        QCOMPARE(form->StringGrid1->rowCount(), 7);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(form->StringGrid1->item(r, c)->text(), QString::fromLatin1(grid[r][c]));
        QVERIFY(!(form->StringGrid1->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(form->StringGrid1->item(3, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(form->StringGrid1->item(3, 2)->flags() & Qt::ItemIsEditable);
    }

    void showsTheFieldSetOfTheSelectedType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("pie") << 0
                             << QStringList{"EditMaxWaarde", "LabelMaxWaarde", "EditCirkelKleur", "LabelCirkelKleur",
                                            "EditStaafBreedte", "LabelStaafBreedte", "RadioGroupCirkels"};
        QTest::newRow("pie with circles")
            << 1 << QStringList{"EditStaafBreedte", "LabelStaafBreedte", "RadioGroupCirkels"};
        QTest::newRow("circles") << 2
                                 << QStringList{"EditParten", "LabelParten", "StringGrid1", "LabelStringGrid1",
                                                "EditStaafBreedte", "LabelStaafBreedte"};
        QTest::newRow("bar") << 3
                             << QStringList{"EditCirkelKleur", "LabelCirkelKleur", "RadioGroupCirkels"};
        // Proportional lines: their size rule and colour, no categories, no circle positions.
        QTest::newRow("lines") << legend::KindNamed("lines")
                               << QStringList{"EditParten", "LabelParten", "StringGrid1", "LabelStringGrid1",
                                              "EditStaafBreedte", "LabelStaafBreedte", "RadioGroupCirkels"};
    }
    void showsTheFieldSetOfTheSelectedType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, hidden);
        // From every other type, so the result never depends on the one before.
        for (int before = 0; before < 4; ++before) {
            SelectType(before);
            SelectType(type);
            for (const QString& name : hidden)
                QVERIFY2(!Shown().contains(name), qPrintable(name));
            QCOMPARE(Shown().size(), 21 - hidden.size());
        }
    }

    // A setting of the engine's table that no control holds gets a box of
    // its own, so that the window reads and keeps it: here every setting the
    // window shows above the code, as though none of them were placed.
    void aSettingWithoutAControlGetsABoxOfItsOwn()
    {
        QCOMPARE(form->OtherGroup->Settings().size(), size_t(0));
        QVERIFY(form->OtherGroup->isHidden());
        const std::vector<SettingsGroup::Setting> others = SettingsGroup::OtherSettings({});
        SettingsGroup group("Other", "Other", others);
        for (const auto& input : kWindowInputs)
            if (!input.key.empty())
                QVERIFY2(group.Holds(input.key), input.objectName);
        QCOMPARE(group.Text("title"), QStringLiteral("Legend"));
        group.SetText("max", "23417");
        QCOMPARE(group.Text("max"), QStringLiteral("23417"));
        QCOMPARE(group.findChild<QComboBox*>("EditOther-size")->toolTip(),
                 QString::fromStdString(tobrimeer::SettingHelp("size")));
    }

    // The layers box gives the command line's --layers legend: built, saved
    // and redrawn as it changes; a legend file does not keep it.
    void layersBoxDrawsTheLegendsPartsAsLayers()
    {
        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("layers.svg");
        form->BtnMaakSVG->click();
        QCOMPARE(form->SvgTextCrLf().find("inkscape:groupmode=\"layer\""), std::string::npos);
        form->LayersCheck->click();
        QTRY_VERIFY(form->SvgTextCrLf().find("inkscape:groupmode=\"layer\"") != std::string::npos);
        tobrimeer::Request layered = form->CurrentForm();
        QVERIFY(layered.layers);
        layered.decimalCommas = true;
        QCOMPARE(form->SvgTextCrLf(), *tobrimeer::Build(layered).svg);
        form->BtnOpslaan->click();
        QCOMPARE(ReadAll(*platform->saveFileName), QByteArray::fromStdString(*tobrimeer::Build(layered).svg));
        // Unchecked again, the legend is drawn plain before it is saved.
        form->LayersCheck->click();
        form->BtnOpslaan->click();
        QCOMPARE(ReadAll(*platform->saveFileName).indexOf("inkscape:groupmode"), -1);
    }

    // The first kind laid out by the circle positions starts at Overlapping;
    // the user's choice stays through other kinds and back.
    void keepsTheChosenCirclePositionsThroughOtherKinds()
    {
        QCOMPARE(Shown().contains("RadioGroupCirkels"), false);
        SelectType(legend::kSquares);
        QCOMPARE(form->RadioGroupCirkelsItems->checkedId(), int(legend::kOverlapping));
        form->RadioGroupCirkelsItems->button(legend::kSeparate)->click();
        for (const int other : {legend::kBarChart, legend::kCircleChart, legend::kPieChart, legend::kSquares}) {
            SelectType(other);
            QCOMPARE(form->RadioGroupCirkelsItems->checkedId(), int(legend::kSeparate));
        }
        form->BtnMaakSVG->click();
        QCOMPARE(FormShown(*form).circlePositions, int(legend::kSeparate));
    }

    // A key of classes chosen for circles stays for the kinds with size
    // symbols, and stops no other kind from building (its field is greyed
    // out there, so it could not be changed).
    void aKeyChosenForCirclesStopsNoOtherKind()
    {
        SelectType(legend::kCircleChart);
        form->KeyGroup->SetText("key", "classes");
        for (int kind = legend::kPieChart; kind <= legend::kBivariate; ++kind) {
            SelectType(kind);
            form->BtnMaakSVG->click();
            const QString said = platform->messages.empty() ? QString() : platform->messages.front().text;
            QVERIFY2(platform->messages.empty(), qPrintable(QString::number(kind) + ": " + said));
            QVERIFY2(!form->StatusBar1->currentMessage().startsWith(QStringLiteral("Key")),
                     qPrintable(form->StatusBar1->currentMessage()));
            QCOMPARE(form->KeyGroup->Text("key"), QStringLiteral("classes"));
        }
        SelectType(legend::kSquares);
        form->BtnMaakSVG->click();
        QCOMPARE(*form->CurrentForm().Find("key"), "classes");
        QVERIFY(form->SvgTextCrLf().find(">Label 1<") != std::string::npos);  // the key beside the squares
    }

    // Hiding a field neither clears it nor takes it out of the build. The maximal value typed
    // under the bar chart is still there under the pie, and the category count stops a circle
    // chart although that type does not show it.
    void hiddenFieldsKeepTheirTextsAndFeedTheBuild()
    {
        SelectType(3);
        form->EditMaxWaarde->setText("7");
        SelectType(0);
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("7"));
        SelectType(2);
        form->EditParten->setCurrentText("abc");
        form->BtnMaakSVG->click();
        QCOMPARE(LastMessage(), QStringLiteral("Categories: 'abc' is not a valid integer value."));
    }

    // There are three outcomes. A number above zero is accepted without a word. A text that is no
    // number, or not above zero, gives a message titled "Error" and takes the focus back. An
    // overflow gives one titled with the program's name and lets the focus go on. The column
    // "kept" holds the text afterwards: the comma has become a point even where the check fails,
    // as "1.000,5" becomes "1.000.5".
    void checksARealNumberFieldWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusBack");
        const QString real = "Real number expected, with point as decimal sign!";
        const QString positive = "Positive number expected!";
        QTest::newRow("comma") << "1,5" << "1.5" << "" << "" << false;
        QTest::newRow("leading blank") << " 42" << " 42" << "" << "" << false;
        QTest::newRow("exponent") << "2.5e1" << "2.5e1" << "" << "" << false;
        // One comma becomes a point, which leaves two points, and no number has two. Grouped
        // numbers are thus refused in these fields.
        QTest::newRow("two separators") << "1.000,5" << "1.000.5" << "Error" << real << true;
        // The blank counts at the end of the number but not before it: " 42" is accepted and "42 "
        // is not.
        QTest::newRow("trailing blank") << "42 " << "42 " << "Error" << real << true;
        QTest::newRow("empty") << "" << "" << "Error" << real << true;
        QTest::newRow("no exponent digits") << "1e" << "1e" << "Error" << real << true;
        QTest::newRow("zero") << "0" << "0" << "Error" << positive << true;
        QTest::newRow("negative") << "-3" << "-3" << "Error" << positive << true;
        // A lone point, and 1e-400 below, are told to be positive and not to be numbers: both are
        // read, and both come out as zero.
        QTest::newRow("point only") << "." << "." << "Error" << positive << true;
        QTest::newRow("underflow") << "1e-400" << "1e-400" << "Error" << positive << true;
        // The largest double is about 1.8e308, so this text has the form of a number but no value
        // that fits. It is the one row with a message that does not bring the focus back.
        QTest::newRow("overflow") << "1e400" << "1e400" << "Tobrimeer" << "Floating point overflow." << false;
    }
    void checksARealNumberFieldWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, focusBack);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The radius and the page width follow the same rule, so each row runs on both.
        for (QLineEdit* field : {form->EditStraal, form->EditPaginaBreedte}) {
            platform->messages.clear();
            LeaveField(field, typed, form->EditOmschrijving1);
            QCOMPARE(field->text(), kept);
            // QCOMPARE wants the same type on both sides, hence the size_t around the small
            // numbers here and in the other tests.
            QCOMPARE(platform->messages.size(), message.isEmpty() ? size_t(0) : size_t(1));
            if (!message.isEmpty()) {
                QCOMPARE(platform->messages[0].kind, QStringLiteral("error"));
                QCOMPARE(platform->messages[0].title, title);
                QCOMPARE(platform->messages[0].text, message);
            }
            QCOMPARE(QApplication::focusWidget() == field, focusBack);
            // Puts a good number back while this field may still have the focus. Otherwise the
            // next turn of the loop would take the focus away from a bad text, and the message for
            // it would be counted with the next field's.
            field->setText("42");
        }
    }

    void showsOneMessagePerLeave()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        SelectType(1);
        form->EditMaxWaarde->setText("x");  // also wrong, but never left
        // Bringing the focus back to the radius takes it from the maximal value, whose text is
        // wrong as well. That forced loss must not run a second check, or two wrong fields could
        // pass the focus and their messages to and fro.
        LeaveField(form->EditStraal, "abc", form->EditMaxWaarde);
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(QApplication::focusWidget(), form->EditStraal);
        // Another round of events shows that no second message was still waiting in the queue.
        QCoreApplication::processEvents();
        QCOMPARE(platform->messages.size(), size_t(1));
    }

    void aClickOnACommandRunsTheCheckFirst()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->EditStraal->setFocus(Qt::TabFocusReason);
        form->EditStraal->setText("4,2x");
        QTest::mouseClick(form->BtnMaakSVG, Qt::LeftButton);
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].text, QStringLiteral("Real number expected, with point as decimal sign!"));
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());  // the build did not run
        QCOMPARE(QApplication::focusWidget(), form->EditStraal);
        QCOMPARE(form->EditStraal->text(), QStringLiteral("4.2x"));

        form->EditStraal->setText("4,2");
        QTest::mouseClick(form->BtnMaakSVG, Qt::LeftButton);
        QCOMPARE(platform->messages.size(), size_t(1));
        QVERIFY(form->CodeBuilt());
        // Built as the command line builds a size of 4.2.
        tobrimeer::Request typed = form->CurrentForm();
        typed.Set("size", "4.2");
        QCOMPARE(form->SvgTextCrLf(), *tobrimeer::Build(typed).svg);
    }

    void tabsThroughTheControlsInTheirOrder()
    {
        SelectType(3);  // shows every field but the circle colour
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* first = form->RadioGroupDiagramTypeItems->button(3);
        first->setFocus(Qt::TabFocusReason);
        // The control that has the focus: an editable box's line edit counts as the box.
        const auto focused = [] {
            QWidget* focus = QApplication::focusWidget();
            return qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus;
        };
        const auto walk = [&](Qt::Key key) {
            QList<QWidget*> visited;
            for (int step = 0; step < 100; ++step) {
                QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                                                          : Qt::NoModifier);
                if (focused() == first)
                    break;
                visited << focused();
            }
            return visited;
        };
        const QList<QWidget*> forward = walk(Qt::Key_Tab);
        QCOMPARE(focused(), first);  // came back
        const QList<QWidget*> expected = {form->EditLegendaTitel, form->EditPaginaBreedte, form->EditOmschrijving1,
                                          form->EditOmschrijving2, form->EditStraal, form->EditMaxWaarde,
                                          form->EditParten, form->EditStaafBreedte, form->StringGrid1, form->Memo1};
        QCOMPARE(forward.mid(0, expected.size()), expected);
        // Then the value and text settings the bar chart reads (the others
        // are disabled) and the buttons.
        const tobrimeer::KindEntry& bar = tobrimeer::Kinds()[legend::kBarChart];
        qsizetype settings = 0;
        for (const SettingsGroup* group : form->SettingsGroups())
            for (const auto& setting : group->Settings()) {
                auto* control = group->findChild<QWidget*>(setting.objectName);
                QCOMPARE(forward.contains(control), bar.Reads(setting.key));
                QCOMPARE(control->isEnabled(), bar.Reads(setting.key));
                settings += bar.Reads(setting.key) ? 1 : 0;
            }
        QVERIFY(!form->TextGroup->findChild<QWidget*>("EditDirection")->isEnabled());
        QVERIFY(!form->ValuesGroup->findChild<QWidget*>("EditScaling")->isEnabled());
        for (QWidget* button :
             {form->ButtonToonIntro, form->BtnMaakSVG, form->ButtonToonMaten, form->BtnOpslaan, form->BtnAfsluiten})
            QVERIFY(forward.contains(button));
        QVERIFY(forward.contains(form->LayersCheck));
        QCOMPARE(forward.size(), expected.size() + settings + 6);

        QList<QWidget*> backward = walk(Qt::Key_Backtab);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, forward);

        // The circle chart's positions come after the circle colour, where they stand.
        SelectType(2);
        first = form->RadioGroupDiagramTypeItems->button(2);
        first->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> circles = walk(Qt::Key_Tab);
        const int colour = static_cast<int>(circles.indexOf(form->EditCirkelKleur));
        QVERIFY(colour >= 0);
        QCOMPARE(circles.value(colour + 1), form->RadioGroupCirkelsItems->button(0));  // one stop for the group
        QCOMPARE(circles.value(colour + 2), form->Memo1);
        SelectType(3);

        // The arrow keys move inside the grid.
        form->StringGrid1->setFocus(Qt::TabFocusReason);
        form->StringGrid1->setCurrentCell(1, 1);
        QTest::keyClick(form->StringGrid1, Qt::Key_Down);
        QCOMPARE(form->StringGrid1->currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), form->StringGrid1);
    }

    void valueSettingsRedrawTheBuiltLegend()
    {
        const auto setting = [this](const char* name) {
            return form->ValuesGroup->findChild<QComboBox*>(QString::fromLatin1(name));
        };
        // A plain pie draws no values: their settings cannot be changed.
        QVERIFY(!setting("EditValues")->isEnabled() && !setting("EditValueLabels")->isEnabled());
        SelectType(2);
        QVERIFY(setting("EditValues")->isEnabled() && setting("EditValueLabels")->isEnabled());
        form->EditMaxWaarde->setText("12138.6");
        form->BtnMaakSVG->click();
        QCOMPARE(form->SvgTextCrLf().find("ha<"), std::string::npos);

        setting("EditValues")->setCurrentText("nice");
        setting("EditThousands")->setCurrentText(",");
        setting("EditSuffix")->setCurrentText(" ha");
        QTRY_VERIFY(form->SvgTextCrLf().find(">10,000 ha</text>") != std::string::npos);
        legend::LegendParameters parameters;
        legend::SvgText expected;
        QCOMPARE(legend::MaakSVGCode(*legend::ReadLegend(FormShown(*form)).legend, parameters, expected), std::nullopt);
        QCOMPARE(form->SvgTextCrLf(), expected.Text());

        // Another diagram type redraws too.
        SelectType(3);
        QTRY_VERIFY(form->SvgTextCrLf().find("<!-- Bar chart with labels -->") != std::string::npos);
        SelectType(2);
        QTRY_COMPARE(form->SvgTextCrLf(), expected.Text());

        // A setting that does not read changes nothing and says why.
        setting("EditDecimals")->setCurrentText("99");
        QTRY_COMPARE(form->StatusBar1->currentMessage(),
                     QStringLiteral("Decimals: a whole number from 0 to 15, or empty."));
        QCOMPARE(form->SvgTextCrLf(), expected.Text());
        QVERIFY(platform->messages.empty());

        // Hand edits are never overwritten.
        setting("EditDecimals")->setCurrentText("");
        form->Memo1->appendPlainText("<!-- mine -->");
        setting("EditSuffix")->setCurrentText(" km2");
        QTest::qWait(400);
        QVERIFY(form->Memo1->toPlainText().endsWith("<!-- mine -->"));
    }

    void theGridFollowsTheCategoryCount()
    {
        const auto cell = [this](int r, int c) { return form->StringGrid1->item(r, c)->text(); };
        const auto shownRows = [this] {
            int shown = 0;
            // Starts at 1 to leave out the heading row, so the result is a number of categories.
            for (int r = 1; r < form->StringGrid1->rowCount(); ++r)
                shown += form->StringGrid1->isRowHidden(r) ? 0 : 1;
            return shown;
        };
        form->StringGrid1->item(3, 1)->setText("Forest");
        form->EditParten->setCurrentText("9");
        QCOMPARE(shownRows(), 9);
        QCOMPARE(cell(7, 0), QStringLiteral("7"));
        QCOMPARE(cell(9, 1), QStringLiteral("Label 9"));
        QCOMPARE(cell(7, 2), QStringLiteral("#377eb8"));  // the palette after the six standard colours
        QVERIFY(form->StringGrid1->item(9, 2)->flags() & Qt::ItemIsEditable);
        form->BtnMaakSVG->click();
        const std::string svg = form->SvgTextCrLf();
        // "fill:;" is what an empty colour cell would leave in the style, so not finding it shows
        // that the three new rows got colours.
        QCOMPARE(svg.find("fill:;"), std::string::npos);  // no slice without a colour
        QVERIFY(svg.find("fill:#377eb8;") != std::string::npos);
        QVERIFY(svg.find(">Label 9<") != std::string::npos);

        // Fewer rows hide the others with their texts; a count below 1 draws
        // no row and shows none; texts the build does not read as a count
        // leave the grid as it is.
        form->StringGrid1->item(8, 1)->setText("Water");
        form->EditParten->setCurrentText("2");
        // Fewer categories hide rows without removing them. The text typed in row 8 just before is
        // looked for again once the count is back at 8.
        QCOMPARE(shownRows(), 2);
        for (const char* unread : {"", "abc"}) {
            form->EditParten->setCurrentText(unread);
            QCOMPARE(shownRows(), 2);
        }
        for (const char* none : {"0", "-3"}) {
            form->EditParten->setCurrentText(none);
            QCOMPARE(shownRows(), 0);
        }
        form->EditParten->setCurrentText("8");
        QCOMPARE(shownRows(), 8);
        QCOMPARE(cell(3, 1), QStringLiteral("Forest"));
        QCOMPARE(cell(8, 1), QStringLiteral("Water"));
        // The heading and the nine categories of the highest count so far: the grid grew to ten
        // rows and did not shrink again.
        QCOMPARE(form->StringGrid1->rowCount(), 10);
    }

    // Where the key draws break values, each class shows its two in the
    // grid; a boundary's two cells and the field show the same list.
    void typesBreakValuesInTheGrid()
    {
        using Grid = CategoryGridEditor;
        Grid* grid = form->StringGrid1;
        SelectType(legend::kClasses);
        form->EditParten->setCurrentText("3");
        QVERIFY(grid->isColumnHidden(Grid::kFromColumn));
        form->KeyGroup->SetText("class-labels", "breaks");
        QVERIFY(!grid->isColumnHidden(Grid::kFromColumn) && !grid->isColumnHidden(Grid::kToColumn));
        QCOMPARE(grid->item(0, Grid::kFromColumn)->text(), QStringLiteral("From"));
        grid->item(1, Grid::kFromColumn)->setText("0");
        grid->item(1, Grid::kToColumn)->setText("50");
        grid->item(3, Grid::kToColumn)->setText("1000");
        QCOMPARE(form->KeyGroup->Text("breaks"), QStringLiteral("0; 50; ; 1000"));
        grid->item(3, Grid::kFromColumn)->setText("150");
        QCOMPARE(grid->item(2, Grid::kToColumn)->text(), QStringLiteral("150"));
        QCOMPARE(form->KeyGroup->Text("breaks"), QStringLiteral("0; 50; 150; 1000"));
        grid->item(3, Grid::kToColumn)->setText("");  // the list ends where its values do
        QCOMPARE(form->KeyGroup->Text("breaks"), QStringLiteral("0; 50; 150"));
        grid->item(3, Grid::kToColumn)->setText("1000");
        form->BtnMaakSVG->click();
        QVERIFY(form->SvgTextCrLf().find(">150<") != std::string::npos);

        // The field's list shows in the grid; the labels' columns do not draw them.
        form->KeyGroup->SetText("breaks", "1; 2; 3; 4");
        QCOMPARE(grid->item(2, Grid::kFromColumn)->text(), QStringLiteral("2"));
        QCOMPARE(FormShown(*form).grid.Cell(legend::CategoryGrid::kLabel, 2), std::string("Label 2"));
        form->KeyGroup->SetText("class-labels", "rows");
        QVERIFY(grid->isColumnHidden(Grid::kFromColumn));
        form->KeyGroup->SetText("class-labels", "breaks");
        SelectType(legend::kCircleChart);  // no key
        QVERIFY(grid->isColumnHidden(Grid::kFromColumn));
    }

    // Joined warnings read as sentences, each starting with a capital.
    void joinsWarningsAsSentences()
    {
        // The long title gives the first warning and the colour with eight digits the second. Both
        // are needed, because the joint between two sentences is what is tested.
        form->EditLegendaTitel->setText("Population by municipality, 2023");
        form->StringGrid1->item(3, 2)->setText("#ff000080");
        form->BtnMaakSVG->click();
        const QString shown = form->StatusBar1->toolTip();
        QVERIFY2(shown.contains(QRegularExpression("\\. The colour of category 3")), qPrintable(shown));
        // Looks for a full stop followed by a small letter, which is how two warnings look when
        // the second was joined on as it stood.
        QVERIFY(!shown.contains(QRegularExpression("\\. [a-z]")));
    }

    void fitsTheWidthOrWarnsInTheStatusBar()
    {
        form->EditLegendaTitel->setText("Population by municipality, 2023");
        form->BtnMaakSVG->click();
        QVERIFY(form->StatusBar1->currentMessage().startsWith(
            "Warning: The text \"Population by municipality, 20…\" reaches"));
        // Longer than the status bar: read whole in its tooltip, which wraps
        // and names the text whole.
        QVERIFY(form->StatusBar1->toolTip().startsWith("<p>Warning: The text &quot;Population by municipality, 2023&quot;"));
        QVERIFY(form->StatusBar1->toolTip().endsWith("or fit the width.</p>"));
        // ...and in the list the warnings button opens.
        QVERIFY(!form->WarningsButton->isHidden());
        QCOMPARE(form->WarningsButton->text(), QStringLiteral("Warnings: 1"));
        form->WarningsButton->click();
        QVERIFY(platform->messages.back().text.startsWith("The text \"Population by municipality, 2023\" reaches"));
        QVERIFY(form->SvgTextCrLf().find("width=\"160pt\"") != std::string::npos);

        auto* fit = form->TextGroup->findChild<QCheckBox*>("CheckFitWidth");
        QVERIFY(fit && form->EditPaginaBreedte->isEnabled());
        fit->setChecked(true);
        QVERIFY(!form->EditPaginaBreedte->isEnabled());  // a fitted width is not typed
        form->TextGroup->SetText("label-size", "8");
        form->BtnMaakSVG->click();
        const std::string svg = form->SvgTextCrLf();
        QCOMPARE(svg.find("width=\"160pt\""), std::string::npos);
        QVERIFY(svg.find("font-size:8;\">Label 1<") != std::string::npos);
        QCOMPARE(*form->CurrentForm().Find("fit"), std::string("yes"));
    }

    void importsAQgisStyle()
    {
        const QString project = QStringLiteral(QGIS_FIXTURE_DIR "/landuse.qgz");
        const legend::LegendForm before = FormShown(*form);
        // A cancelled choice of layer, and a style that cannot go on paper, change nothing.
        QVERIFY(!form->ImportQgisStyle(project));
        QCOMPARE(platform->questions, QStringList{"Which layer's legend? density|land use|municipalities"});
        QVERIFY(!form->ImportQgisStyle(QStringLiteral(QGIS_FIXTURE_DIR "/hand/pie_pixels.qml")));
        QVERIFY(LastMessage().contains("the diagram sizes are in pixels, which cannot be put on paper"));
        QCOMPARE(FormShown(*form).fields, before.fields);

        platform->chosenLayer = "municipalities";
        QVERIFY(form->ImportQgisStyle(project));
        QVERIFY(LastMessage().startsWith("Taken from landuse.qgz:\n\nLayer \"municipalities\" of the project.\n"));
        QCOMPARE(form->RadioGroupDiagramTypeItems->checkedId(), int(legend::kPieChartWithCircles));
        QCOMPARE(form->EditParten->currentText(), QStringLiteral("3"));
        QCOMPARE(form->StringGrid1->item(2, 1)->text(), QStringLiteral("grass"));
        QCOMPARE(form->StringGrid1->item(3, 2)->text(), QStringLiteral("#1b7837"));
        QCOMPARE(form->ValuesGroup->Text("scaling"), QStringLiteral("area"));
        form->BtnMaakSVG->click();
        QVERIFY(form->SvgTextCrLf().find("r= \"28.3465\"") != std::string::npos);  // 20 mm across, as in QGIS
    }

    // A legend of classes: its own choice of type, the fields it reads, and kept in its file.
    void opensAndSavesALegendOfClasses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("classes.tobrimeer");
        SelectType(legend::kClasses);
        QVERIFY(!form->EditStraal->isVisibleTo(form) && !form->EditMaxWaarde->isVisibleTo(form));
        QVERIFY(form->StringGrid1->isVisibleTo(form));
        form->BtnMaakSVG->click();
        QVERIFY(form->SvgTextCrLf().find("<path") == std::string::npos);
        platform->saveLegendName = path;
        QVERIFY(form->SaveLegendAs());
        QVERIFY(ReadAll(path).contains("\"type\": \"classes\""));
        SelectType(legend::kPieChart);
        platform->saveChangesAnswer = Platform::SaveChanges::Discard;
        QVERIFY(form->OpenLegend(path));
        QCOMPARE(form->RadioGroupDiagramTypeItems->checkedId(), int(legend::kClasses));
        QCOMPARE(FormShown(*form).diagramType, int(legend::kClasses));
    }

    // A class's own symbol, which the grid has no column for, survives opening and saving.
    void keepsARowsOwnSymbolThroughOpeningAndSaving()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("patterns.tobrimeer");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"tobrimeer-legend\": 1, \"type\": \"classes\", \"categories\": \"2\", \"rows\": ["
                   "{\"label\": \"Wetland\", \"color\": \"#1f78b4\", \"pattern\": \"b_diagonal\", "
                   "\"outline-width\": \"0.737\"}, {\"label\": \"Road\", \"color\": \"#e31a1c\"}]}");
        file.close();
        platform->saveChangesAnswer = Platform::SaveChanges::Discard;
        QVERIFY(form->OpenLegend(path));
        form->StringGrid1->item(1, 1)->setText("Marsh");
        form->BtnMaakSVG->click();
        QVERIFY(form->SvgTextCrLf().find("stroke-width:0.737; fill: none") != std::string::npos);
        const QString saved = dir.filePath("saved.tobrimeer");
        platform->saveLegendName = saved;
        QVERIFY(form->SaveLegendAs());
        const QString text = ReadAll(saved);
        QVERIFY(text.contains("\"label\": \"Marsh\""));
        QVERIFY(text.contains("\"pattern\": \"b_diagonal\""));
        QVERIFY(text.contains("\"outline-width\": \"0.737\""));
        QCOMPARE(text.count("pattern"), 1);
    }

    void savesAndOpensLegendFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("land use.tobrimeer");
        SelectType(2);
        form->RadioGroupCirkelsItems->button(1)->click();
        form->EditLegendaTitel->setText(QString::fromUtf8("Légende <m²>"));
        form->EditStraal->setText("4,2");  // kept as typed
        form->StringGrid1->item(2, 1)->setText("Grassland");
        form->ValuesGroup->SetText("values", "nice");
        const legend::LegendForm saved = FormShown(*form);
        form->BtnMaakSVG->click();
        const std::string built = form->SvgTextCrLf();

        platform->saveLegendName = path;
        QVERIFY(form->SaveLegendAs());
        QCOMPARE(platform->dialogInitialNames.last(), QStringLiteral("legend.tobrimeer"));
        QVERIFY(form->windowTitle().startsWith("land use.tobrimeer[*] - Tobrimeer"));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(platform->recent, QStringList{QFileInfo(path).absoluteFilePath()});

        // A fresh window opens the file to the same state and the same legend.
        delete form;
        form = new TMainForm(*platform);
        QVERIFY(form->OpenLegend(path));
        QCOMPARE(form->SvgTextCrLf(), built);  // built at once: the preview shows it
        QCOMPARE(FormShown(*form).fields, saved.fields);
        QCOMPARE(FormShown(*form).diagramType, 2);
        QCOMPARE(FormShown(*form).circlePositions, 1);
        QCOMPARE(form->StringGrid1->item(2, 1)->text(), QStringLiteral("Grassland"));
        QVERIFY(!form->isWindowModified());
        form->BtnMaakSVG->click();
        QCOMPARE(form->SvgTextCrLf(), built);

        // A broken file changes nothing and says why.
        QFile broken(dir.filePath("broken.tobrimeer"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"tobrimeer-legend\": 1, \"colour\": \"red\"}");
        broken.close();
        QVERIFY(!form->OpenLegend(broken.fileName()));
        QCOMPARE(LastMessage(), QStringLiteral("Legend file \"%1\": unknown key \"colour\"").arg(broken.fileName()));
        QCOMPARE(form->LegendPath(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(FormShown(*form).fields, saved.fields);

        // A legend file dropped on the text area opens instead of landing in the text.
        const QString other = dir.filePath("other.tobrimeer");
        form->EditLegendaTitel->setText("Other");
        platform->saveLegendName = other;
        QVERIFY(form->SaveLegendAs());
        QVERIFY(form->OpenLegend(path));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Memo1->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Memo1->viewport(), &drop);
        QTRY_COMPARE(form->LegendPath(), QFileInfo(other).absoluteFilePath());
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("Other"));
        QVERIFY(!form->Memo1->toPlainText().contains("other.tobrimeer"));
    }

    // The question follows the modified mark: no mark, no question. Each way of answering is
    // tried, on closing and on opening. Cancel keeps the window and its text, Discard drops the
    // changes, and Save goes on only if the saving itself went through.
    void asksBeforeChangesToALegendFileAreLost()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.tobrimeer");
        // A window that never had a file closes without asking while nothing changed...
        QVERIFY(form->close());
        QVERIFY(platform->questions.isEmpty());
        // ...and asks once something did: typing, or an import.
        form->EditLegendaTitel->setText("changed");
        QVERIFY(form->isWindowModified());
        // The platform answers Cancel unless it is told otherwise, and that keeps the window open.
        QVERIFY(!form->close());
        QCOMPARE(platform->questions, QStringList{"Save changes to the new legend?"});
        // Save, then the save dialog cancelled: still open, nothing lost.
        platform->saveChangesAnswer = Platform::SaveChanges::Save;
        platform->saveLegendName = std::nullopt;
        // Save leads to the save dialog because this legend has no file. Cancelling that dialog
        // must count as cancelling the close, or the text would be lost after the user had asked
        // to keep it.
        QVERIFY(!form->close());
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("changed"));
        platform->saveChangesAnswer = Platform::SaveChanges::Cancel;

        platform->saveLegendName = path;
        QVERIFY(form->SaveLegendAs());
        form->BtnMaakSVG->click();
        form->BtnOpslaan->click();  // the SVG is named after the legend file, beside it
        // Once the legend has a file, the SVG dialog starts from its folder and base name:
        // a.tobrimeer proposes a.svg.
        QCOMPARE(platform->dialogInitialNames.last(), QFileInfo(path).absoluteDir().filePath("a.svg"));
        form->EditLegendaTitel->setText("changed again");
        QVERIFY(form->isWindowModified());
        platform->saveChangesAnswer = Platform::SaveChanges::Cancel;
        QVERIFY(!form->close());
        QCOMPARE(platform->questions.last(), QStringLiteral("Save changes to a.tobrimeer?"));
        QVERIFY(!form->OpenLegend(path));  // cancelled: the changes stay
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("changed again"));

        platform->saveChangesAnswer = Platform::SaveChanges::Discard;
        QVERIFY(form->OpenLegend(path));
        // The text is again the one that was saved, so Discard did read the file anew and did not
        // just keep the window as it was.
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("changed"));

        form->EditLegendaTitel->setText("saved on closing");
        platform->saveChangesAnswer = Platform::SaveChanges::Save;
        QVERIFY(form->close());
        // Read from the disk and not from the window, which shows that the file was written before
        // the closing was done.
        QVERIFY(ReadAll(path).contains("\"title\": \"saved on closing\""));
    }

    // Exit always exits after the question; a number field that does not
    // read is saved as typed, and the save and the opening name it.
    void aFieldThatDoesNotReadIsSavedAsTypedAndNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.tobrimeer");
        const QString why = "\"Maximal value\" will not build: Real number expected, with point as decimal sign!";
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The field has the focus when Exit is clicked, so leaving it would normally show an error
        // and hold the click back, as aClickOnACommandRunsTheCheckFirst shows for the build
        // button. Exit has to get past that.
        form->EditMaxWaarde->setFocus(Qt::TabFocusReason);
        form->EditMaxWaarde->setText("abc");
        platform->saveLegendName = path;
        platform->saveChangesAnswer = Platform::SaveChanges::Save;
        QTest::mouseClick(form->BtnAfsluiten, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(platform->questions, QStringList{"Save changes to the new legend?"});
        QVERIFY(ReadAll(path).contains("\"max\": \"abc\""));
        // One message, the one about the save. The check on leaving the field added none of its
        // own.
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].text, "Saved " + QDir::toNativeSeparators(path) + ", but " + why);

        QVERIFY(form->OpenLegend(path));
        QCOMPARE(form->StatusBar1->currentMessage(), why);
        // A style sheet on the field is the mark of a text that will not build. It appears on
        // opening, without the field having been entered, and goes as soon as the text is good.
        QVERIFY(!form->EditMaxWaarde->styleSheet().isEmpty());
        form->EditMaxWaarde->setText("100");  // corrected: no longer marked
        QVERIFY(form->EditMaxWaarde->styleSheet().isEmpty());
        QVERIFY(form->SaveLegend());
        QCOMPARE(form->StatusBar1->currentMessage(), "Saved " + QDir::toNativeSeparators(path));
    }

    // "Help" replaces the SVG code only when nothing would be lost, or when the user says so.
    void helpAsksBeforeItReplacesCodeThatIsNotSaved()
    {
        const QString question =
            "Confirm: The SVG code has changes that are not saved. Replace it with the help text? [No]";
        form->ButtonToonIntro->click();  // the help text itself: nothing to lose
        QVERIFY(platform->questions.isEmpty());

        form->BtnMaakSVG->click();  // built, not saved
        const QString built = form->Memo1->toPlainText();
        platform->confirmAnswer = false;
        form->ButtonToonIntro->click();
        QCOMPARE(platform->questions, QStringList{question});
        QCOMPARE(form->Memo1->toPlainText(), built);
        QVERIFY(form->CodeBuilt());

        QTemporaryDir dir;
        platform->saveFileName = dir.filePath("legend.svg");
        form->BtnOpslaan->click();  // saved: Help replaces it without a word
        platform->questions.clear();
        form->ButtonToonIntro->click();
        QVERIFY(platform->questions.isEmpty());
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());

        form->BtnMaakSVG->click();
        form->BtnOpslaan->click();
        form->Memo1->appendPlainText("<!-- edited by hand -->");  // edited after saving
        platform->questions.clear();
        platform->confirmAnswer = true;
        form->ButtonToonIntro->click();
        QCOMPARE(platform->questions, QStringList{question});
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());
        QVERIFY(!form->CodeBuilt());
    }

    void savesTheLegendAsWithCtrlShiftS()
    {
        // The window has no member for this command, so it is looked up by its text. That text
        // includes the mark for the shortcut letter, and the test depends on the window speaking
        // English.
        QAction* saveAs = nullptr;
        for (QAction* action : form->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Save legend &as..."))
                saveAs = action;
        QVERIFY(saveAs);
        QCOMPARE(saveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    }

    void buildsTheEnginesLegend()
    {
        form->BtnMaakSVG->click();
        QVERIFY(platform->messages.empty());
        QCOMPARE(QByteArray::fromStdString(form->SvgTextCrLf()), Golden("pie.svg"));
        QVERIFY(form->CodeBuilt());
        QVERIFY(form->ButtonToonMaten->isEnabled());

        SelectType(2);
        form->RadioGroupCirkelsItems->button(1)->click();
        form->BtnMaakSVG->click();
        QCOMPARE(QByteArray::fromStdString(form->SvgTextCrLf()), Golden("circles_separate.svg"));
    }

    void aFailingBuildShowsItsMessageAndKeepsWhatStands()
    {
        form->BtnMaakSVG->click();
        form->Memo1->appendPlainText("hand edit");
        const QString edited = form->Memo1->toPlainText();
        form->EditStraal->setText("abc");
        form->BtnMaakSVG->click();
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].kind, QStringLiteral("error"));
        QCOMPARE(platform->messages[0].title, QStringLiteral("Tobrimeer"));
        QCOMPARE(platform->messages[0].text, QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(form->Memo1->toPlainText(), edited);

        form->EditStraal->setText("42");
        SelectType(3);
        form->EditStaafBreedte->setText("x");
        form->BtnMaakSVG->click();
        QVERIFY(form->Memo1->toPlainText().endsWith("   <g transform=\"translate(5 62) scale(1)\">"));
        QVERIFY(form->CodeBuilt());  // from the first build
    }

    void helpReplacesTheCodeAndForgetsIt()
    {
        form->BtnMaakSVG->click();
        form->ButtonToonIntro->click();
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());
        QVERIFY(!form->CodeBuilt());
        form->ButtonToonMaten->click();
        form->BtnOpslaan->click();
        QCOMPARE(platform->messages.size(), size_t(2));
        for (const auto& message : platform->messages) {
            QCOMPARE(message.kind, QStringLiteral("plain"));
            QCOMPARE(message.text, QStringLiteral("Generate SVG code first!"));
        }
        QVERIFY(platform->dialogInitialNames.isEmpty());
    }

    // What is saved or copied is the code as the engine wrote it, every code
    // point kept: no-break and narrow no-break spaces, a soft hyphen, a
    // joiner, direction marks, a tab.
    void savesAndCopiesEveryCharacter()
    {
        SelectType(2);
        form->ValuesGroup->SetText("values", "nice");
        form->ValuesGroup->SetText("thousands", QString(QChar(0x00A0)));
        form->ValuesGroup->SetText("suffix", QString(QChar(0x202F)) + "ha");
        form->EditLegendaTitel->setText(QString::fromUtf8("Land\u00ADuse \u200D\u200E\u200F\tin\u00A0ha"));
        form->EditMaxWaarde->setText("23417");
        form->BtnMaakSVG->click();
        legend::LegendParameters parameters;
        legend::SvgText expected;
        QCOMPARE(legend::MaakSVGCode(*legend::ReadLegend(FormShown(*form)).legend, parameters, expected), std::nullopt);
        QVERIFY(expected.Text().find("20\u00A0000\u202Fha") != std::string::npos);
        QCOMPARE(form->SvgTextCrLf(), expected.Text());

        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("legend.svg");
        form->BtnOpslaan->click();
        QCOMPARE(ReadAll(folder.filePath("legend.svg")).toStdString(), expected.Text());
        form->Memo1->setFocus();
        form->CopyAction->trigger();
        QVERIFY(platform->clipboard.has_value());
        QCOMPARE(platform->clipboard->toStdString(), expected.Text());
    }

    void savesTheTextAsItStands()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("legend");
        form->BtnOpslaan->click();
        QCOMPARE(LastMessage(), QStringLiteral("Generate SVG code first!"));
        QVERIFY(platform->dialogInitialNames.isEmpty());

        SelectType(3);
        form->BtnMaakSVG->click();
        platform->saveFileName = path;
        form->BtnOpslaan->click();
        QCOMPARE(platform->dialogInitialNames, QStringList{"legend.svg"});
        // The file is written under exactly the name the platform returned, here without an
        // extension. Adding ".svg" is left to the real dialog, which has its own test below.
        QCOMPARE(ReadAll(path), Golden("bar.svg"));  // saved as the dialog named it
        QVERIFY(platform->questions.isEmpty());

        // An empty text is not valid XML, so the save now has two reasons to ask. The order
        // matters: first whether to save such a text at all, then whether to replace the file.
        form->Memo1->clear();
        form->BtnOpslaan->click();
        QCOMPARE(platform->questions,
                 (QStringList{"Confirm: The SVG code is incomplete or not valid XML. Save it anyway? [No]",
                              "Confirm: The file already exists. Do you want to overwrite it?"}));
        // Both questions were answered with yes, so the file now holds the empty text, and nothing
        // of the earlier legend is left in it.
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        // The folder holds this one file, so the saves left no temporary file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"legend"});
    }

    void speaksTheLanguageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("overwrite");
        QTest::addColumn<QString>("measures");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("notOnPaper");
        QTest::addColumn<QString>("unknownKey");
        QTest::addColumn<QStringList>("valueChoices");
        QTest::newRow("English") << "en_GB" << "Tobrimeer - Create SVG-legend for pie charts"
                                 << "Confirm: The file already exists. Do you want to overwrite it?"
                                 << "Measures in millimeters\n--------------------------\n\nLegend width: 56.44mm"
                                 << "Taken from landuse.qgz:\n\nLayer \"municipalities\" of the project.\nPie diagram with 3"
                                 << "\": the diagram sizes are in pixels, which cannot be put on paper"
                                 << "Legend file \"%1\": unknown key \"colour\"" << QStringList{"fixed", "nice"};
        QTest::newRow("Dutch") << "nl_NL" << "Tobrimeer - SVG-legenda maken voor cirkeldiagrammen"
                               << "Bevestigen: Bestand bestaat al. Moet het worden overschreven?"
                               << "Maten in millimeters\n--------------------------\n\nBreedte legenda: 56,44mm"
                               << "Overgenomen uit landuse.qgz:\n\nLaag \"municipalities\" van het project.\nCirkeldiagram met 3"
                               << "\": de diagramgroottes zijn in pixels, wat niet op papier kan"
                               << "Legendabestand \"%1\": onbekende sleutel \"colour\"" << QStringList{"vast", "rond"};
    }
    void speaksTheLanguageOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caption);
        QFETCH(QString, overwrite);
        QFETCH(QString, measures);
        QFETCH(QString, imported);
        QFETCH(QString, notOnPaper);
        QFETCH(QString, unknownKey);
        QFETCH(QStringList, valueChoices);
        const WindowTranslations translations{QLocale(locale)};
        QVERIFY(translations.Loaded());
        // Qt's own texts too: the buttons and file dialogs Qt draws.
        const bool dutch = QLocale(locale).language() == QLocale::Dutch;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Discard"), dutch ? "Verwerpen" : "Discard");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), dutch ? "Zoeken in:" : "Look in:");
        delete form;
        form = new TMainForm(*platform);
        QCOMPARE(form->windowTitle(), caption + QStringLiteral("[*]"));

        // A new legend's sample texts are the language's, rows added later
        // too; the command line's texts give the command line's legend.
        const auto label = [this](int k) { return form->StringGrid1->item(k, CategoryGridEditor::kLabelColumn); };
        QCOMPARE(form->EditLegendaTitel->text(), dutch ? "Legenda" : "Legend");
        QCOMPARE(form->EditOmschrijving1->text(), dutch ? "Omschrijving 1" : "Description 1");
        QCOMPARE(form->EditOmschrijving2->text(), dutch ? "Omschrijving 2" : "Description 2");
        QCOMPARE(label(1)->text(), dutch ? "Categorie 1" : "Label 1");
        form->EditParten->setCurrentText("8");
        QCOMPARE(label(8)->text(), dutch ? "Categorie 8" : "Label 8");
        form->EditParten->setCurrentText("6");
        const tobrimeer::Request start = tobrimeer::StartRequest();
        for (const char* key : {"title", "description1", "description2"})
            form->SetFieldText(key, QString::fromStdString(*start.Find(key)));
        for (int k = 1; k <= 8; ++k)
            label(k)->setText(QString::fromStdString(start.rows.size() >= size_t(k) ? start.rows[k - 1].label
                                                                                   : tobrimeer::StartRow(k).label));

        // The choices that are words are shown in the language; the legend
        // and its file get the keywords.
        auto* values = form->findChild<QComboBox*>("EditValues");
        QCOMPARE(values->currentText(), valueChoices[0]);
        values->setCurrentText(valueChoices[1]);
        QCOMPARE(*form->CurrentForm().Find("values"), "nice");
        values->setCurrentText("fixed");
        QCOMPARE(*form->CurrentForm().Find("values"), "fixed");
        QCOMPARE(values->currentText(), QStringLiteral("fixed"));  // a typed keyword stays as typed
        // So are the outline colours offered, SVG's names in the legend.
        auto* outline = form->findChild<QComboBox*>("EditOutlineColour");
        QCOMPARE(outline->currentText(), dutch ? QStringLiteral("zwart") : QStringLiteral("black"));
        QCOMPARE(*form->CurrentForm().Find("outline-color"), "black");
        outline->setCurrentText(dutch ? QStringLiteral("geen") : QStringLiteral("none"));
        QCOMPARE(*form->CurrentForm().Find("outline-color"), "none");
        outline->setCurrentText(QStringLiteral("black"));
        // Every word a list offers is shown in the language (a word left in
        // English would be typed as shown and not read): only the words
        // Dutch shares with English stay, and the names of palettes.
        const QStringList sameInDutch{"atlas", "flannery"};
        for (const SettingsGroup* group : form->SettingsGroups())
            for (const QComboBox* box : group->findChildren<QComboBox*>()) {
                if (box->objectName() == QLatin1String("EditPalette"))
                    continue;
                for (int i = 0; i < box->count(); ++i) {
                    const QString keyword = box->itemData(i).toString();
                    if (!QRegularExpression("^[a-z]+$").match(keyword).hasMatch() || sameInDutch.contains(keyword))
                        continue;
                    QVERIFY2(dutch != (box->itemText(i) == keyword), qPrintable(box->objectName() + ": " + keyword));
                }
            }
        auto* key = form->findChild<QComboBox*>("EditKey");
        key->setCurrentText(dutch ? QStringLiteral("klassen") : QStringLiteral("classes"));
        QCOMPARE(*form->CurrentForm().Find("key"), "classes");
        key->setCurrentText(QStringLiteral("none"));

        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("legend.svg");
        form->BtnMaakSVG->click();
        form->BtnOpslaan->click();
        form->BtnOpslaan->click();
        QCOMPARE(platform->questions, QStringList{overwrite});
        // The legend never depends on the language.
        QCOMPARE(ReadAll(*platform->saveFileName), Golden("pie.svg"));
        // The measures report speaks it, line by line.
        form->ButtonToonMaten->click();
        QVERIFY(LastMessage().startsWith(measures));

        // So do an import's notes and errors, and a legend file's errors;
        // names and keywords stay as the files have them.
        platform->chosenLayer = "municipalities";
        QVERIFY(form->ImportQgisStyle(QStringLiteral(QGIS_FIXTURE_DIR "/landuse.qgz")));
        QVERIFY2(LastMessage().startsWith(imported), qPrintable(LastMessage()));
        QVERIFY(!form->ImportQgisStyle(QStringLiteral(QGIS_FIXTURE_DIR "/hand/pie_pixels.qml")));
        QVERIFY2(LastMessage().contains(notOnPaper), qPrintable(LastMessage()));
        QFile broken(folder.filePath("broken.tobrimeer"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"tobrimeer-legend\": 1, \"colour\": \"red\"}");
        broken.close();
        form->setWindowModified(false);
        QVERIFY(!form->OpenLegend(broken.fileName()));
        QCOMPARE(LastMessage(), unknownKey.arg(broken.fileName()));
    }

    // A maximal value grouped by the legend's own separator keeps its text on
    // leaving the field and is read without it. The Dutch window starts with
    // the Dutch marks, so "23.417" there is 23417 and the labels are Dutch;
    // a legend file keeps its own marks.
    void readsGroupedNumbersAsMeantInEitherLanguage()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->ValuesGroup->Text("thousands"), QString());  // the command line's start
        QCOMPARE(form->ValuesGroup->Text("decimal-mark"), QStringLiteral("."));
        SelectType(2);
        form->ValuesGroup->SetText("values", QStringLiteral("nice"));
        form->ValuesGroup->SetText("thousands", QStringLiteral(","));
        LeaveField(form->EditMaxWaarde, QStringLiteral("23,417"), form->EditOmschrijving1);
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("23,417"));
        QVERIFY(platform->messages.empty());
        form->BtnMaakSVG->click();
        QVERIFY(form->Memo1->toPlainText().contains(QStringLiteral(">20,000</text>")));
        QVERIFY(form->WarningsButton->isHidden());
        QTemporaryDir folder;
        const QString english = folder.filePath("english.tobrimeer");
        platform->saveLegendName = english;
        QVERIFY(form->SaveLegendAs());

        const WindowTranslations dutch{QLocale(QStringLiteral("nl_NL"))};
        delete form;
        form = new TMainForm(*platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->ValuesGroup->Text("thousands"), QStringLiteral("."));
        QCOMPARE(form->ValuesGroup->Text("decimal-mark"), QStringLiteral(","));
        QVERIFY(!form->isWindowModified());
        SelectType(2);
        form->ValuesGroup->SetText("values", QStringLiteral("nice"));
        LeaveField(form->EditMaxWaarde, QStringLiteral("23.417"), form->EditOmschrijving1);
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("23.417"));
        QVERIFY(platform->messages.empty());
        form->BtnMaakSVG->click();
        QVERIFY2(form->Memo1->toPlainText().contains(QStringLiteral(">20.000</text>")),
                 qPrintable(form->Memo1->toPlainText()));
        QVERIFY(form->WarningsButton->isHidden());  // nothing to say: read as meant
        // A decimal comma stays a decimal.
        form->ValuesGroup->SetText("values", QStringLiteral("fixed"));
        LeaveField(form->EditMaxWaarde, QStringLiteral("2,5"), form->EditOmschrijving1);
        form->BtnMaakSVG->click();
        QVERIFY2(form->Memo1->toPlainText().contains(QStringLiteral(">1,25</text>")),
                 qPrintable(form->Memo1->toPlainText()));
        // Also where the point would read as thousands: the comma stays.
        LeaveField(form->EditMaxWaarde, QStringLiteral("1,500"), form->EditOmschrijving1);
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("1,500"));
        form->BtnMaakSVG->click();
        QVERIFY2(form->Memo1->toPlainText().contains(QStringLiteral(">0,75</text>")),
                 qPrintable(form->Memo1->toPlainText()));

        // The English file opens with its own marks.
        platform->saveChangesAnswer = Platform::SaveChanges::Discard;
        QVERIFY(form->OpenLegend(english));
        QCOMPARE(form->ValuesGroup->Text("thousands"), QStringLiteral(","));
        QCOMPARE(form->ValuesGroup->Text("decimal-mark"), QStringLiteral("."));
        QVERIFY(form->Memo1->toPlainText().contains(QStringLiteral(">20,000</text>")));

        // The status bar's hint gives way to a message, never under it.
        auto* hint = form->StatusBar1->findChild<QLabel*>(QStringLiteral("StatusHint"));
        form->StatusBar1->showMessage(QStringLiteral("note"));
        QVERIFY(!hint->isVisible());
        form->StatusBar1->clearMessage();
        QVERIFY(hint->isVisible());
    }

    // Where the legend writes a decimal comma (the Dutch window starts so), a
    // real that does not read is refused naming its field, with a number
    // written with the comma, which the check takes; with a point, in the
    // check's own words.
    void namesTheFieldWithTheUsersMarkWhenARealDoesNotRead()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        LeaveField(form->EditStraal, QStringLiteral("abc"), form->EditOmschrijving1);
        QCOMPARE(platform->messages.at(0).text, QStringLiteral("Real number expected, with point as decimal sign!"));
        form->EditStraal->setText(QStringLiteral("42"));
        form->ValuesGroup->SetText("decimal-mark", QStringLiteral(","));
        platform->messages.clear();
        LeaveField(form->EditPaginaBreedte, QStringLiteral("-3"), form->EditOmschrijving1);
        QCOMPARE(platform->messages.at(0).text, QStringLiteral("Legend width: a number above 0 expected, such as 12,5."));

        const WindowTranslations dutch{QLocale(QStringLiteral("nl_NL"))};
        delete form;
        form = new TMainForm(*platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        platform->messages.clear();
        LeaveField(form->EditStraal, QStringLiteral("abc"), form->EditOmschrijving1);
        QCOMPARE(platform->messages.at(0).text, QStringLiteral("Objectgrootte: een getal verwacht, zoals 12,5."));
        QCOMPARE(QApplication::focusWidget(), form->EditStraal);
    }

    void everyEngineMessageHasItsDutchText()
    {
        // The translation file is made from the engine's table of messages;
        // a message missing from it would reach a Dutch user in English.
        const WindowTranslations translations{QLocale(QStringLiteral("nl_NL"))};
        QVERIFY(translations.Loaded());
        for (int id = 1; id < int(legend::MessageId::kCount); ++id) {
            const std::string english(legend::EnglishText(legend::MessageId(id)));
            const QString dutch = QCoreApplication::translate("legend", english.c_str());
            const QString source = QString::fromStdString(english);
            // Only a text without words of its own ("%1: %2") stays the same,
            // and names QGIS's Dutch shares with its English.
            const bool shared = source == QLatin1String("Heatmap") || source == QLatin1String("pixels");
            if (source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) && !shared)
                QVERIFY2(dutch != source, english.c_str());
            // Every value has its place in the translation.
            auto places = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(source);
            while (places.hasNext())
                QVERIFY2(dutch.contains(places.next().captured()), english.c_str());
        }
        // QGIS's names of its units and renderers, as its Dutch dialogs show them.
        const QString unit = EngineText(door::DoorMessage({legend::MessageId::kDiagramUnit, {legend::UnitName("MapUnit")}}));
        QVERIFY2(unit.contains(QStringLiteral("in kaarteenheden,")), qPrintable(unit));
        const QString renderer =
            EngineText(door::DoorMessage({legend::MessageId::kNothingWithRenderer, {legend::RendererName("pointCluster")}}));
        QVERIFY2(renderer.contains(QStringLiteral("Cluster punten")), qPrintable(renderer));
    }

    void theTitleIsBoldInQtSvgAsInQgisLayouts()
    {
        // QGIS's print layout draws pictures with Qt Svg, which takes only
        // lower-case weights: the title must come out heavier than normal.
        const auto draw = [](const QByteArray& svg) {
            QSvgRenderer renderer(svg);
            QImage image(320, 80, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            // The legend is 160 by 229 points, and 320 by 458 is twice that. The picture is just
            // 80 high, so it takes the top 40 points and cuts off the rest.
            renderer.render(&painter, QRectF(0, 0, 320, 458));  // the title band only
            painter.end();
            // Adds up how dark each pixel is: white adds 0 and black 255. Bolder letters cover
            // more of the picture and so give a higher sum.
            qint64 ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += 255 - qGray(image.pixel(x, y));
            return ink;
        };
        const QByteArray legend = Golden("pie.svg");
        QVERIFY(legend.contains("font-weight:bold\">Legend<"));
        QByteArray normal = legend;
        normal.replace("font-weight:bold", "font-weight:normal");
        // At least a tenth more ink is asked for, so that a small difference in smoothing the
        // edges does not pass for bold. Multiplying before dividing keeps the whole-number
        // division from losing the tenth.
        QVERIFY(draw(legend) > draw(normal) * 11 / 10);
    }

    void theSaveDialogOffersSvgPngAndPdfAndRemembersTheFolder()
    {
        QTemporaryDir folder;
        QString typed = folder.filePath("mine");
        QStringList filters;
        QString startFolder, chosenFilter;
        // Answers the dialog as a person would: types a name without extension.
        const auto answer = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            startFolder = dialog->directory().absolutePath();
            if (!chosenFilter.isEmpty())
                dialog->selectNameFilter(chosenFilter);
            dialog->selectFile(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        };
        QTimer::singleShot(0, form, answer);
        QCOMPARE(platform->QtPlatform::AskSaveFileName("legend.svg"), folder.filePath("mine.svg"));
        QCOMPARE(filters, (QStringList{"SVG files (*.svg)", "PNG pictures at 300 dpi (*.png)", "PDF documents (*.pdf)",
                                       "All files (*)"}));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(startFolder, QDir(documents).exists() ? documents : QDir::homePath());

        typed = folder.filePath("other.svg");
        QTimer::singleShot(0, form, answer);
        QCOMPARE(platform->QtPlatform::AskSaveFileName("legend.svg"), typed);
        QCOMPARE(startFolder, QDir(folder.path()).absolutePath());  // where the last save went

        // A picture's type adds its extension.
        typed = folder.filePath("picture");
        chosenFilter = QStringLiteral("PNG pictures at 300 dpi (*.png)");
        QTimer::singleShot(0, form, answer);
        QCOMPARE(platform->QtPlatform::AskSaveFileName("legend.svg"), folder.filePath("picture.png"));
        chosenFilter.clear();

        // A name with its folder (beside the legend file) starts there.
        QTemporaryDir legends;
        typed = legends.filePath("land.svg");
        QTimer::singleShot(0, form, answer);
        QCOMPARE(platform->QtPlatform::AskSaveFileName(legends.filePath("land.svg")), typed);
        QCOMPARE(startFolder, QDir(legends.path()).absolutePath());
    }

    void asksBeforeItOverwrites()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("legend.svg");
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write(QByteArray(20000, 'o'));
        old.close();

        form->BtnMaakSVG->click();
        platform->saveFileName = path;
        platform->confirmAnswer = false;
        form->BtnOpslaan->click();
        // A refusal leaves the old bytes untouched, so the file is not opened for writing before
        // the answer is known.
        QCOMPARE(ReadAll(path), QByteArray(20000, 'o'));

        platform->confirmAnswer = true;
        form->BtnOpslaan->click();
        QCOMPARE(ReadAll(path), Golden("pie.svg"));  // the longer old file leaves no tail
    }

    // A build that fails late leaves a text without its end. It can be saved, but only after a
    // question, and what is written must still be proper UTF-8 with whole line endings.
    void savesThePartialTextOfAFailedBuildAsUtf8()
    {
        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("partial.svg");
        form->BtnMaakSVG->click();
        form->EditLegendaTitel->setText(QString::fromUtf8("Légende m² 地图"));
        SelectType(2);
        form->EditMaxWaarde->setText("abc");
        form->BtnMaakSVG->click();
        // Not a whole document: saved only when the user says so, No the default.
        platform->confirmAnswer = false;
        form->BtnOpslaan->click();
        QCOMPARE(platform->questions,
                 QStringList{"Confirm: The SVG code is incomplete or not valid XML. Save it anyway? [No]"});
        // The question about the text comes before the save dialog, so whoever says no is not
        // asked for a name first.
        QVERIFY(platform->dialogInitialNames.isEmpty());
        QVERIFY(!QFile::exists(*platform->saveFileName));
        platform->confirmAnswer = true;
        form->BtnOpslaan->click();
        const QByteArray saved = ReadAll(*platform->saveFileName);
        // The expected title is spelled out in bytes, so the test does not depend on the encoding
        // of any conversion: the accented e is C3 A9 and the raised two is C2 B2.
        QVERIFY(saved.contains(QByteArray("font-weight:bold\">L\xC3\xA9gende m\xC2\xB2 \xE5\x9C\xB0\xE5\x9B\xBE</text>")));
        QVERIFY(saved.endsWith("   <g transform=\"translate(5 57) scale(1)\">"));
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        // If there are as many line feeds as pairs of CR and LF, no line feed stands alone.
        QVERIFY(saved.contains("\r\n") && !saved.contains("\n\n") && saved.count('\n') == saved.count("\r\n"));
    }

    // A name ending in .png or .pdf gets the picture drawn from the code.
    void savesAPictureByTheExtensionOfItsName()
    {
        QTemporaryDir folder;
        form->BtnMaakSVG->click();
        const struct {
            const char* name;
            QByteArray start;
        } cases[] = {{"legend.png", "\x89PNG\r\n"}, {"legend.PDF", "%PDF-"}, {"legend.svg", "<!--"}};
        for (const auto& c : cases) {
            platform->saveFileName = folder.filePath(QString::fromLatin1(c.name));
            form->BtnOpslaan->click();
            QVERIFY2(ReadAll(*platform->saveFileName).startsWith(c.start), c.name);
        }
        QVERIFY(platform->messages.empty());
    }

    void aFailingSaveShowsTheErrorAndKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath("no-folder/legend.svg");
        form->BtnMaakSVG->click();
        platform->saveFileName = missing;
        form->BtnOpslaan->click();
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].kind, QStringLiteral("error"));
        QCOMPARE(platform->messages[0].title, QStringLiteral("Tobrimeer"));
        QCOMPARE(platform->messages[0].text,
                 "Cannot create file \"" + missing + "\". No such file or directory.");
        QVERIFY(form->CodeBuilt());

        const QString asFolder = folder.filePath("folder.svg");
        QDir().mkdir(asFolder);
        platform->saveFileName = asFolder;
        form->BtnOpslaan->click();
        QCOMPARE(LastMessage(), "Cannot create file \"" + asFolder + "\". Is a directory.");
        QVERIFY(QFileInfo(asFolder).isDir());
    }

    void copyFollowsTheShortcutTable_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("copied");
        // A selection in a text box is that box's to copy; otherwise the key copies the SVG code.
        QTest::newRow("text area, part selected") << "Memo1" << true << false;
        QTest::newRow("text area, nothing selected") << "Memo1" << false << true;
        QTest::newRow("title, part selected") << "EditLegendaTitel" << true << false;
        QTest::newRow("title, nothing selected") << "EditLegendaTitel" << false << true;
        QTest::newRow("button") << "BtnMaakSVG" << false << true;
        QTest::newRow("categories combo box") << "EditParten" << true << true;
        QTest::newRow("grid") << "StringGrid1" << false << true;
    }
    void copyFollowsTheShortcutTable()
    {
        QFETCH(QString, focus);
        QFETCH(bool, selection);
        QFETCH(bool, copied);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* target = form->findChild<QWidget*>(focus);
        if (!target) {
            const std::pair<const char*, QWidget*> named[] = {
                {"Memo1", form->Memo1}, {"EditLegendaTitel", form->EditLegendaTitel},
                {"BtnMaakSVG", form->BtnMaakSVG}, {"EditParten", form->EditParten},
                {"StringGrid1", form->StringGrid1}};
            for (const auto& [name, widget] : named)
                if (focus == QLatin1String(name))
                    target = widget;
        }
        target->setFocus(Qt::TabFocusReason);
        QWidget* focused = QApplication::focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(focused))
            selection ? edit->setSelection(0, 2) : edit->deselect();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(focused); memo && selection) {
            QTextCursor cursor = memo->textCursor();
            cursor.setPosition(3);
            cursor.setPosition(10, QTextCursor::KeepAnchor);
            memo->setTextCursor(cursor);
        }
        QApplication::clipboard()->clear();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(platform->clipboard.has_value(), copied);
        if (selection && !copied)  // the box copied its selection itself
            QCOMPARE(QApplication::clipboard()->text(),
                     qobject_cast<QLineEdit*>(focused) ? QStringLiteral("Le") : ShownHelpText().mid(3, 7));
        // The Edit menu's command copies wherever the focus is.
        platform->clipboard.reset();
        form->CopyAction->trigger();
        QVERIFY(platform->clipboard.has_value());
        if (copied) {
            QCOMPARE(*platform->clipboard, ShownHelpText().replace("\n", "\r\n"));
            QCOMPARE(form->Memo1->textCursor().selectedText().size(), ShownHelpText().size());
        }
    }

    // The Edit menu's commands act on the field or the code with the focus.
    void editMenuUndoesRedoesAndSelectsInTheFocusedField()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QStringList entries;
        for (QAction* action : form->MenuBar->actions())
            if (action->menu() && action->text() == QStringLiteral("&Edit"))
                for (QAction* entry : action->menu()->actions())
                    if (!entry->isSeparator())
                        entries << entry->text();
        QCOMPARE(entries, (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy SVG code", "&Paste", "Select &all"}));

        form->EditLegendaTitel->setFocus(Qt::TabFocusReason);
        form->EditLegendaTitel->selectAll();
        // Typed with keys because setText clears the undo history of a line edit, and there would
        // be nothing to undo.
        QTest::keyClicks(form->EditLegendaTitel, "Rivers");
        form->UndoAction->trigger();
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("Legend"));
        form->RedoAction->trigger();
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("Rivers"));
        form->EditLegendaTitel->deselect();
        // The same menu command works on the title here and on the code further down, depending on
        // which of them has the focus.
        form->SelectAllAction->trigger();
        QCOMPARE(form->EditLegendaTitel->selectedText(), QStringLiteral("Rivers"));

        form->BtnMaakSVG->click();
        form->Memo1->setFocus(Qt::TabFocusReason);
        form->SelectAllAction->trigger();
        QCOMPARE(form->Memo1->textCursor().selectedText().size(), form->Memo1->toPlainText().size());
    }

    // Shift+Enter starts a new line in the title and in a label's cell;
    // each line is a line of the legend. Enter alone still ends the cell.
    void shiftEnterStartsANewLineOfATitleOrALabel()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->EditLegendaTitel->setFocus(Qt::TabFocusReason);
        form->EditLegendaTitel->end(false);
        QTest::keyClick(form->EditLegendaTitel, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(form->EditLegendaTitel, "2023");
        // The field shows its mark, where a line edit would draw a blank; the legend gets the line break.
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("Legend\u21B52023"));
        QCOMPARE(form->FieldText("title"), QStringLiteral("Legend\n2023"));
        // A pasted or opened line break shows alike.
        form->EditOmschrijving1->setText(QStringLiteral("a\nb"));
        QCOMPARE(form->EditOmschrijving1->text(), QStringLiteral("a\u21B5b"));
        form->SetFieldText("description2", QStringLiteral("c\nd"));
        QCOMPARE(form->EditOmschrijving2->text(), QStringLiteral("c\u21B5d"));
        QCOMPARE(*form->CurrentForm().Find("description2"), std::string("c\nd"));
        QTest::keyClick(form->EditMaxWaarde, Qt::Key_Return, Qt::ShiftModifier);  // a number takes none
        QCOMPARE(form->EditMaxWaarde->text(), QStringLiteral("100"));

        form->StringGrid1->setFocus(Qt::TabFocusReason);
        form->StringGrid1->setCurrentCell(1, 1);
        form->StringGrid1->editItem(form->StringGrid1->item(1, 1));
        auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(cell);
        cell->end(false);
        QTest::keyClick(cell, Qt::Key_Enter, Qt::ShiftModifier);
        QCOMPARE(cell->text(), QStringLiteral("Label 1\u21B5"));
        QTest::keyClicks(cell, "(crops)");
        QTest::keyClick(cell, Qt::Key_Return);
        QTRY_COMPARE(form->StringGrid1->item(1, 1)->text(), QStringLiteral("Label 1\n(crops)"));  // committed later
        const QModelIndex labelCell = form->StringGrid1->model()->index(1, 1);
        QCOMPARE(static_cast<QStyledItemDelegate*>(form->StringGrid1->itemDelegateForColumn(1))
                     ->displayText(labelCell.data(), QLocale()),
                 QStringLiteral("Label 1\u21B5(crops)"));

        form->BtnMaakSVG->click();
        const QString code = form->Memo1->toPlainText();
        for (const char* line : {"bold\">Legend</text>", "bold\">2023</text>", ">Label 1</text>", ">(crops)</text>"})
            QVERIFY2(code.contains(QString::fromUtf8(line)), line);
    }

    void cutAndPasteKeysLeaveTheProgramAloneAndSaveKeysSaveTheLegend()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->EditLegendaTitel->setFocus(Qt::TabFocusReason);
        form->EditLegendaTitel->setSelection(0, 3);
        QTest::keyClick(form->EditLegendaTitel, Qt::Key_X, Qt::ControlModifier);
        // Cutting the first three letters of "Legend" leaves "end". The text box did this itself,
        // and the empty platform clipboard at the end shows that the window took no part in it.
        QCOMPARE(form->EditLegendaTitel->text(), QStringLiteral("end"));
        form->BtnMaakSVG->click();
        // Ctrl+S saves the legend (as a new file here), never the SVG text.
        QTest::keyClick(form->EditLegendaTitel, Qt::Key_S, Qt::ControlModifier);
        // The name offered is that of a legend file, which shows which of the two saves ran. The
        // platform gives no name back, so nothing is written.
        QCOMPARE(platform->dialogInitialNames, QStringList{QStringLiteral("legend.tobrimeer")});
        QVERIFY(!platform->clipboard);
    }

    // A wider window widens the code and the preview alike; the panes'
    // widths a user set come back at the next start.
    void theCodeAndThePreviewShareTheGrowthAndKeepTheirWidths()
    {
        // The splitter's panes are the code, the settings and the preview, in this order, and the
        // sizes are read by these positions.
        form->show();
        const QList<int> before = form->CodeAndPreview->sizes();
        form->resize(form->width() + 400, form->height());
        QCoreApplication::processEvents();
        const QList<int> after = form->CodeAndPreview->sizes();
        // An even split of the 400 extra pixels would be 200 for each side. 150 leaves room for
        // rounding and for the style's own margins.
        QVERIFY2(after[0] - before[0] >= 150, qPrintable(QString::number(after[0] - before[0])));
        QVERIFY2(after[2] - before[2] >= 150, qPrintable(QString::number(after[2] - before[2])));
        QCOMPARE(after[1], before[1]);  // the settings keep their width

        form->CodeAndPreview->setSizes({500, after[1], after[0] + after[2] - 500});
        // Read back instead of taken as asked for, because a splitter may change the sizes to
        // respect its panes' minimum widths.
        const QList<int> set = form->CodeAndPreview->sizes();
        // The widths are handed to the platform when the window closes, so the window must be
        // closed and not just deleted.
        QVERIFY(form->close());
        delete form;
        form = new TMainForm(*platform);
        form->show();
        QCoreApplication::processEvents();
        QCOMPARE(form->CodeAndPreview->sizes(), set);
    }

    // What a user expects of a desktop program between runs and after a save.
    void remembersItsSizeAndConfirmsSaves()
    {
        QTemporaryDir dir;
        // Closed maximised, it opens maximised.
        form->showMaximized();
        QVERIFY(form->close());
        QVERIFY(!platform->geometry.isEmpty());
        delete form;
        form = new TMainForm(*platform);
        // A plain show, so the maximised state can come only from the stored geometry.
        form->show();
        QVERIFY(form->isMaximized());

        // Saves say so in the status bar.
        platform->saveLegendName = dir.filePath("saved.tobrimeer");
        QVERIFY(form->SaveLegendAs());
        QVERIFY(form->StatusBar1->currentMessage().startsWith(QStringLiteral("Saved ")));
        form->BtnMaakSVG->click();
        platform->saveFileName = dir.filePath("legend.svg");
        // Clears the message of the legend's save, which starts with the same word, so that the
        // next check sees the one for the SVG.
        form->StatusBar1->clearMessage();
        form->BtnOpslaan->click();
        QCOMPARE(form->StatusBar1->currentMessage(), QStringLiteral("Saved ") + QDir::toNativeSeparators(dir.filePath("legend.svg")));

        // A recent file that is gone is said once, then no longer offered.
        const QString gone = dir.filePath("gone.tobrimeer");
        platform->recent = {gone, *platform->saveLegendName};
        QVERIFY(!form->OpenLegend(gone));
        QVERIFY(LastMessage().contains("gone.tobrimeer"));
        // The missing file was taken out of the list and the other one stayed. Its message was
        // shown, so the entry does not vanish without a reason given.
        QCOMPARE(platform->recent, QStringList{*platform->saveLegendName});
    }

    // The measures are points turned into millimetres at 25.4 to 72: a radius of 42 gives 14.82,
    // and a bar width of 14.173 gives 5. Numbers are shortened to four digits without closing
    // zeros, so a width of 30000 points, 10583.3 mm, is written as 1.058E04.
    void reportsTheMeasures_data()
    {
        QTest::addColumn<int>("builtType");
        QTest::addColumn<int>("typeNow");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("report");
        const QString head = "Measures in millimeters\n--------------------------\n\n";
        QTest::newRow("pie") << 0 << 0 << "160"
                             << head + "Legend width: 56.44mm\nLegend height: 80.79mm\n\n"
                                       "Circle radius: 14.82mm\nCircle diameter: 29.63mm";
        QTest::newRow("bar") << 3 << 3 << "160"
                             << head + "Legend width: 56.44mm\nLegend height: 69.5mm\n\n"
                                       "Bar height: 14.82mm\nBar width: 5mm";
        // The report mixes two sources. The height of 80.79 mm belongs to the pie that was built,
        // while the words and measures below it follow the type chosen now.
        QTest::newRow("bar after a pie build") << 0 << 3 << "160"
                                               << head + "Legend width: 56.44mm\nLegend height: 80.79mm\n\n"
                                                         "Bar height: 14.82mm\nBar width: 5mm";
        QTest::newRow("wide legend") << 0 << 0 << "30000"
                                     << head + "Legend width: 1.058E04mm\nLegend height: 80.79mm\n\n"
                                               "Circle radius: 14.82mm\nCircle diameter: 29.63mm";
    }
    void reportsTheMeasures()
    {
        QFETCH(int, builtType);
        QFETCH(int, typeNow);
        QFETCH(QString, width);
        QFETCH(QString, report);
        SelectType(builtType);
        form->BtnMaakSVG->click();
        SelectType(typeNow);
        // The width is taken from the field as it stands when the report is asked for: 30000 is
        // typed after the build and still shows in the report. The radius on the next line is
        // typed just as late and has no effect.
        form->EditPaginaBreedte->setText(width);
        form->EditStraal->setText("10");  // not built: no effect
        form->Memo1->setPlainText("hand edit");
        form->ButtonToonMaten->click();
        QCOMPARE(platform->messages.size(), size_t(1));
        QCOMPARE(platform->messages[0].kind, QStringLiteral("plain"));
        QCOMPARE(platform->messages[0].text, report);
    }

    void aLongLegendIsLaidOutWhileTheWindowAnswers()
    {
        form->EditParten->setCurrentText("20000");
        form->BtnMaakSVG->click();
        QVERIFY(form->IsLoadingText());
        QVERIFY(form->Memo1->isReadOnly());
        const std::string built = form->SvgTextCrLf();  // the new text, before it is shown
        QVERIFY(built.size() > 4 * 1024 * 1024);
        QVERIFY(built.ends_with("</svg>"));
        QTRY_VERIFY_WITH_TIMEOUT(!form->IsLoadingText(), 20000);
        QVERIFY(!form->Memo1->isReadOnly());
        QCOMPARE(form->SvgTextCrLf(), built);
        QCOMPARE(form->Memo1->blockCount(), 9 + 6 + 3 * 20000 + 1);

        // A text shown while a long one loads wins.
        form->BtnMaakSVG->click();
        QVERIFY(form->IsLoadingText());
        form->ButtonToonIntro->click();
        QVERIFY(!form->IsLoadingText());
        QTest::qWait(1500);
        QCOMPARE(form->Memo1->toPlainText(), ShownHelpText());
    }

    void thePreviewDrawsEachBuildAndHandEdit()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->Preview->Note(), QStringLiteral("No legend to show"));  // the help text

        form->BtnMaakSVG->click();
        QCOMPARE(form->Preview->Note(), QString());
        // A point inside the first slice: 30 degrees up from the right, halfway out.
        const QPoint inFirstSlice = form->Preview->ToWidget({47 + 21 * 0.866, 99 - 21 * 0.5}).toPoint();
        QCOMPARE(form->Preview->grab().toImage().pixelColor(inFirstSlice), QColor(Qt::red));

        // A hand edit is drawn once typing pauses.
        QString code = form->Memo1->toPlainText();
        code.replace("fill:Red;", "fill:Blue;");
        form->Memo1->setPlainText(code);
        // Changing the code by hand does not draw at once, so the colour is polled for, with one
        // second as the longest wait.
        QTRY_COMPARE_WITH_TIMEOUT(form->Preview->grab().toImage().pixelColor(inFirstSlice), QColor(Qt::blue), 1000);

        // Half of the text has no closing tags, so it cannot be drawn, and a note says so in place
        // of the picture.
        form->Memo1->setPlainText(code.left(code.size() / 2));  // broken
        QTRY_COMPARE_WITH_TIMEOUT(form->Preview->Note(), QStringLiteral("The SVG code cannot be drawn"), 1000);
        form->ButtonToonIntro->click();
        QCOMPARE(form->Preview->Note(), QStringLiteral("No legend to show"));
    }

    void swatchesShowTheColourOrWhyItIsNone()
    {
        const QTableWidgetItem* red = form->StringGrid1->item(1, 2);
        // The decoration of a colour cell has one of two types: a QColor when the text can be read
        // as a colour, and an icon when it cannot. The tooltip is empty in the first case and
        // gives the reason in the second.
        QCOMPARE(red->data(Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(red->toolTip().isEmpty());
        QTableWidgetItem* cell = form->StringGrid1->item(2, 2);
        cell->setText("light blue");
        QVERIFY(cell->data(Qt::DecorationRole).canConvert<QIcon>());  // the warning mark
        QVERIFY(cell->toolTip().contains("Colour names have no blanks"));
        QVERIFY(form->StatusBar1->currentMessage().startsWith("Colour of category 2: Colour names have no blanks"));
        cell->setText("rgb(0,128,0)");
        QCOMPARE(cell->data(Qt::DecorationRole).value<QColor>(), QColor(0, 128, 0));
        // A good colour takes the old reason away again, so the mark follows the text and does not
        // stay from an earlier mistake.
        QVERIFY(cell->toolTip().isEmpty());
        QVERIFY(!form->StringGrid1->item(1, 1)->data(Qt::DecorationRole).isValid());  // labels have none

        // The build still writes what was typed.
        form->StringGrid1->item(3, 2)->setText("#ff000080");
        form->BtnMaakSVG->click();
        // The swatch only warns. The build puts the cell's text into the style unchanged.
        QVERIFY(form->SvgTextCrLf().find("fill:#ff000080;") != std::string::npos);

        const auto swatch = form->EditCirkelKleur->actions();
        QCOMPARE(swatch.size(), 1);
        QVERIFY(swatch[0]->toolTip().isEmpty());
        form->EditCirkelKleur->setText("red;stroke:blue");
        // Written into a style this text would read "fill:red;stroke:blue;", which adds a second
        // property. That is why a semicolon is named as the problem although the text starts with
        // a known colour.
        QVERIFY(swatch[0]->toolTip().contains("changes the style"));
        QVERIFY(form->StatusBar1->currentMessage().startsWith("Circle color: "));
    }

    void chooseColorWritesTheChoiceAsHex()
    {
        platform->chosenColour = QColor(0x33, 0x66, 0xCC);
        form->StringGrid1->ChooseCellColour(3);
        // The choice is written with capital hex digits: 0x33, 0x66 and 0xCC become #3366CC.
        QCOMPARE(form->StringGrid1->item(3, 2)->text(), QStringLiteral("#3366CC"));
        QCOMPARE(platform->colourDialogStarts.back(), QColor(Qt::blue));  // starts at "Blue"
        form->ChooseCircleColour();
        QCOMPARE(form->EditCirkelKleur->text(), QStringLiteral("#3366CC"));

        // An empty optional stands for a cancelled dialog, and the field must then keep the colour
        // it had.
        platform->chosenColour.reset();  // cancelled
        form->ChooseCircleColour();
        QCOMPARE(form->EditCirkelKleur->text(), QStringLiteral("#3366CC"));
    }

    // Building does not change the legend, so Exit asks nothing even though the SVG code was not
    // saved. The question is about the legend's own fields.
    void exitClosesTheWindowAtOnce()
    {
        form->show();
        form->BtnMaakSVG->click();
        form->BtnAfsluiten->click();
        QVERIFY(!form->isVisible());
        QVERIFY(platform->questions.isEmpty());
    }

    void theTextAreaFollowsTheWindowsSize()
    {
        form->show();
        // Never smaller than the first size, which holds every control.
        QCOMPARE(form->minimumSize(), form->size());
        QVERIFY(form->maximumSize().width() > 2000);
        form->resize(1200, 800 + form->MenuBar->height());
        // The sizes follow from the window: 1200 less a margin of 8 on both sides is 1184, and 800
        // less the status bar's 19 and the 230 above the code is 551.
        QCOMPARE(form->CodeAndPreview->geometry(), QRect(8, 230, 1184, 551));
        QCOMPARE(form->StatusBar1->geometry(), QRect(0, form->MenuBar->height() + 781, 1200, 19));
        // The growth: half to the title and descriptions, half to the grid; the commands move along.
        QCOMPARE(form->BtnMaakSVG->geometry(), QRect(796 + 306, 135, 90, 25));
        // The window grew by 1200 - 894 = 306. The title gets half of that, 153, and the grid the
        // other half. Whatever stands to the right of one of them moves by what was added before
        // it, so the build button moves by the full 306.
        QCOMPARE(form->EditLegendaTitel->geometry(), QRect(87, 8, 108 + 153, 21));
        QCOMPARE(form->EditPaginaBreedte->geometry(), QRect(288 + 153, 8, 50, 21));
        QCOMPARE(form->EditStraal->geometry(), QRect(87, 94, 100, 21));
        QCOMPARE(form->StringGrid1->geometry(), QRect(352 + 153, 27, 325 + 153, 150));
        // Going back to the first size must give the first positions exactly. Positions worked out
        // by adding up changes could drift with each resize.
        form->resize(form->minimumSize());
        QCOMPARE(form->BtnMaakSVG->geometry(), QRect(796, 135, 90, 25));
        QCOMPARE(form->EditLegendaTitel->geometry(), QRect(87, 8, 108, 21));
    }

    // At the first size the preview is at full height and no narrower than
    // the code, and the grid shows eight categories below its heading.
    void leavesRoomToCheckTheLegend()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->Preview->height(), form->CodeAndPreview->height());
        QVERIFY(form->Preview->width() >= form->Memo1->width());
        const auto* grid = static_cast<QTableWidget*>(form->StringGrid1);
        // The viewport leaves out the frame and any scroll bar, so this is the height rows can
        // really use: the heading and eight categories make nine rows.
        QVERIFY2(grid->viewport()->height() >= 9 * grid->rowHeight(0),  // the heading is the first row
                 qPrintable(QString("%1 %2").arg(grid->viewport()->height()).arg(grid->rowHeight(0))));
        form->resize(1200, 800);
        QVERIFY(form->Preview->width() > 300);  // the window's growth goes to the preview
    }

    // The settings hold more rows than the window's start height: each group
    // keeps the height and width its rows need (the settings scroll), so that
    // no row is drawn over the next and no field is cut at the right, in
    // either language (the Dutch labels are longer).
    void everySettingsRowKeepsItsHeightAtTheStartSize_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_GB";
        QTest::newRow("Dutch") << "nl_NL";
    }
    void everySettingsRowKeepsItsHeightAtTheStartSize()
    {
        QFETCH(QString, locale);
        const WindowTranslations translations{QLocale(locale)};
        delete form;
        form = new TMainForm(*platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const SettingsGroup* group : form->SettingsGroups()) {
            if (group->isHidden())
                continue;
            const QString shown = QString("%1 %2 < %3").arg(group->objectName()).arg(group->height());
            QVERIFY2(group->height() >= group->sizeHint().height(),
                     qPrintable(shown.arg(group->sizeHint().height())));
            QVERIFY2(group->width() >= group->minimumSizeHint().width(), qPrintable(group->objectName()));
            const QWidget* shownPart = form->findChild<QScrollArea*>("SettingsScroll")->viewport();
            const int right = group->mapTo(shownPart, QPoint(group->width(), 0)).x();
            QVERIFY2(right <= shownPart->width(),
                     qPrintable(QString("%1 ends at %2 of %3")
                                    .arg(group->objectName())
                                    .arg(right)
                                    .arg(shownPart->width())));
        }
    }

    // Each kind's button is as high as its text and mark need, so that no
    // two of them are drawn over each other, in either language.
    void everyDiagramTypeHasRoomForItsButton_data() { everySettingsRowKeepsItsHeightAtTheStartSize_data(); }
    void everyDiagramTypeHasRoomForItsButton()
    {
        QFETCH(QString, locale);
        const WindowTranslations translations{QLocale(locale)};
        delete form;
        form = new TMainForm(*platform);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const QAbstractButton* button : form->RadioGroupDiagramTypeItems->buttons()) {
            QVERIFY2(button->height() >= button->sizeHint().height(),
                     qPrintable(QString("%1: %2 < %3").arg(button->text()).arg(button->height()).arg(button->sizeHint().height())));
            const QRect inGroup(button->mapTo(form->RadioGroupDiagramType, QPoint(0, 0)), button->size());
            QVERIFY2(inGroup.right() <= form->RadioGroupDiagramType->contentsRect().right(), qPrintable(button->text()));
        }
        // The kinds scroll inside their place; the chosen one is in view.
        QAbstractButton* last = form->RadioGroupDiagramTypeItems->buttons().back();
        last->click();
        QCoreApplication::processEvents();
        const QRect shown(last->mapTo(form->RadioGroupDiagramType, QPoint(0, 0)), last->size());
        QVERIFY2(form->RadioGroupDiagramType->contentsRect().contains(shown), qPrintable(last->text()));
        QVERIFY(last->isChecked());
    }

    // Save, Copy and Show measures take the legend of the settings as they
    // stand, also when a change comes just before them, before the redraw.
    void savesCopiesAndMeasuresTheLegendOfTheSettingsAsTheyStand_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("title") << 0;
        QTest::newRow("object size") << 1;
        QTest::newRow("grid label") << 2;
        QTest::newRow("grid colour") << 3;
        QTest::newRow("category count") << 4;
        QTest::newRow("bar width") << 5;
    }
    void savesCopiesAndMeasuresTheLegendOfTheSettingsAsTheyStand()
    {
        QFETCH(int, change);
        const std::function<void()> changes[] = {
            [&] { form->EditLegendaTitel->setText("Harvest 2023"); },
            [&] { form->EditStraal->setText("30"); },
            [&] { form->StringGrid1->item(2, 1)->setText("Wheat"); },
            [&] { form->StringGrid1->item(3, 2)->setText("#3366cc"); },
            [&] { form->EditParten->setCurrentText("4"); },
            [&] { form->EditStaafBreedte->setText("9"); },
        };
        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("legend.svg");
        legend::LegendParameters parameters;
        legend::SvgText expected;
        // Each command in a window of its own, right after the change.
        const auto changedJustBefore = [&] {
            delete form;
            form = new TMainForm(*platform);
            SelectType(legend::kBarChart);
            form->BtnMaakSVG->click();
            const std::string before = form->SvgTextCrLf();
            changes[change]();
            QCOMPARE(legend::MaakSVGCode(*legend::ReadLegend(FormShown(*form)).legend, parameters, expected), std::nullopt);
            QVERIFY(expected.Text() != before);
        };
        changedJustBefore();
        form->BtnOpslaan->click();
        QCOMPARE(ReadAll(*platform->saveFileName).toStdString(), expected.Text());
        QCOMPARE(form->SvgTextCrLf(), expected.Text());  // and shows it
        changedJustBefore();
        form->CopyAction->trigger();
        QCOMPARE(platform->clipboard->toStdString(), expected.Text());
        changedJustBefore();
        form->ButtonToonMaten->click();
        QCOMPARE(LastMessage(), EngineReport(door::DoorMessages(legend::Measures(FormShown(*form), parameters).lines)));
        QCOMPARE(form->SvgTextCrLf(), expected.Text());

        // Changed again and left alone, it redraws by itself.
        form->EditLegendaTitel->setText("Harvest 2024");
        QCOMPARE(legend::MaakSVGCode(*legend::ReadLegend(FormShown(*form)).legend, parameters, expected), std::nullopt);
        QTRY_COMPARE(form->SvgTextCrLf(), expected.Text());
    }

    // A change that does not build stops Save with the build's message
    // rather than saving the legend of the settings before it.
    void aChangeThatDoesNotBuildIsSaidAndNothingIsSaved()
    {
        QTemporaryDir folder;
        platform->saveFileName = folder.filePath("legend.svg");
        form->BtnMaakSVG->click();
        form->StringGrid1->item(1, 1)->setText("Rye");
        form->EditParten->setCurrentText("abc");
        form->BtnOpslaan->click();
        QCOMPARE(LastMessage(), QStringLiteral("Categories: 'abc' is not a valid integer value."));
        QVERIFY(!QFile::exists(*platform->saveFileName));
        QVERIFY(platform->dialogInitialNames.isEmpty());
        // A hand edit is the user's legend: saved as it stands, never rebuilt.
        form->EditParten->setCurrentText("6");
        form->BtnMaakSVG->click();
        form->Memo1->appendPlainText("<!-- mine -->");
        form->EditLegendaTitel->setText("Other");
        form->BtnOpslaan->click();
        QVERIFY(ReadAll(*platform->saveFileName).endsWith("<!-- mine -->"));
        QVERIFY(!ReadAll(*platform->saveFileName).contains(">Other<"));
    }

    // A bivariate grid: its settings can be changed, the grid shows a row
    // per cell as the grid's size asks, its palettes are offered and the
    // cells show their colours; the legend it builds has its cells.
    void aBivariateGridShowsItsCellsAndSettings()
    {
        SelectType(legend::kBivariate);
        const auto shownRows = [this] {
            int shown = 0;
            for (int r = 1; r < form->StringGrid1->rowCount(); ++r)
                shown += form->StringGrid1->isRowHidden(r) ? 0 : 1;
            return shown;
        };
        QVERIFY(!form->KeyGroup->isHidden());
        QVERIFY(!form->StringGrid1->isHidden());
        QVERIFY(!form->EditParten->isVisibleTo(form));
        QCOMPARE(shownRows(), 9);
        for (const char* name : {"EditGrid", "CheckDiamond", "EditXBreaks", "EditYBreaks", "EditXTitle", "EditYTitle",
                                 "EditPalette"})
            QVERIFY2(form->KeyGroup->findChild<QWidget*>(name)->isEnabled(), name);
        QVERIFY(!form->KeyGroup->findChild<QWidget*>("EditColumns")->isEnabled());
        // The list offers the bivariate palettes to a grid, the others to a key.
        auto* palette = form->KeyGroup->findChild<QComboBox*>("EditPalette");
        auto* list = qobject_cast<QListView*>(palette->view());
        QVERIFY(list);
        QVERIFY(!list->isRowHidden(palette->findData(QStringLiteral("StevensGreenBlue"))));
        QVERIFY(list->isRowHidden(palette->findData(QStringLiteral("Blues"))));
        QVERIFY(!list->isRowHidden(palette->findData(QString())));
        SelectType(legend::kClasses);
        QVERIFY(list->isRowHidden(palette->findData(QStringLiteral("StevensGreenBlue"))));
        QVERIFY(!list->isRowHidden(palette->findData(QStringLiteral("Blues"))));
        SelectType(legend::kBivariate);
        form->KeyGroup->SetText("grid", "4");
        QCOMPARE(shownRows(), 16);
        form->KeyGroup->SetText("grid", "2");
        QCOMPARE(shownRows(), 4);
        form->KeyGroup->SetText("palette", "StevensGreenBlue");
        form->KeyGroup->SetText("x-breaks", "0 10 20");
        form->KeyGroup->SetText("y-breaks", "0 1 2");
        form->BtnMaakSVG->click();
        const QString svg = form->Memo1->toPlainText();
        QVERIFY2(svg.contains("fill: #e8e8e8") && svg.contains("fill: #2a5a5b"), qPrintable(svg));
        QCOMPARE(FormShown(*form).diagramType, int(legend::kBivariate));
    }

    // Every kind can change exactly the settings it reads: a setting's box
    // and its label are enabled alike, and its group is shown. A kind with
    // size symbols takes a key beside them, and with it the key's settings
    // and the category grid.
    void everyKindReachesTheSettingsItReads()
    {
        const auto reached = [&](const tobrimeer::KindEntry& kind) {
            QCOMPARE(form->StringGrid1->isHidden(), !kind.key && !kind.gridCells);
            for (const SettingsGroup* group : form->SettingsGroups()) {
                if ((group == form->KeyGroup && !kind.key && !kind.takesKey && !kind.Reads("palette")) ||
                    group->Settings().empty()) {
                    QVERIFY(group->isHidden());
                    continue;
                }
                QVERIFY2(!group->isHidden(), qPrintable(group->objectName()));
                for (const auto& setting : group->Settings()) {
                    auto* control = group->findChild<QWidget*>(setting.objectName);
                    const bool labelsValues = setting.key == "value-labels";
                    const bool read = kind.Reads(labelsValues ? "values" : setting.key);
                    QVERIFY2(control->isEnabled() == read, setting.objectName);
                    for (const QLabel* label : group->findChildren<QLabel*>())
                        if (label->buddy() == control)
                            QVERIFY2(label->isEnabled() == read, setting.objectName);
                }
            }
        };
        for (int type = 0; type < legend::kKindCount; ++type)
            for (const bool keyBeside : {false, true}) {
                SelectType(type);
                form->KeyGroup->SetText("key", keyBeside ? "classes" : "none");
                reached(tobrimeer::Kinds()[static_cast<size_t>(type)].WithKey(keyBeside));
                if (QTest::currentTestFailed())
                    return;
            }
        form->KeyGroup->SetText("key", "none");
    }

    // A colour ramp is drawn from the window: its colours and length, its
    // no-data box and orientation in the key's group, which it reads.
    void drawsAColourRampFromTheKeysGroup()
    {
        const auto ramp = std::find_if(legend::kLegendKinds.begin(), legend::kLegendKinds.end(),
                                       [](const legend::LegendKind& kind) { return kind.name == "ramp"; });
        SelectType(static_cast<int>(ramp - legend::kLegendKinds.begin()));
        QVERIFY(!form->KeyGroup->isHidden());
        for (const char* name : {"EditRamp", "EditRampLength", "EditNoData", "EditOrientation", "EditPalette"})
            QVERIFY2(form->KeyGroup->findChild<QWidget*>(name)->isEnabled(), name);
        QVERIFY(!form->KeyGroup->findChild<QWidget*>("EditClassLabels")->isEnabled());
        form->KeyGroup->SetText("ramp", "0=#ffffcc; 100=#800026");
        form->KeyGroup->SetText("ramp-length", "80");
        form->BtnMaakSVG->click();
        QVERIFY2(platform->messages.empty(), qPrintable(LastMessage()));
        const std::string svg = form->SvgTextCrLf();
        QVERIFY(svg.find("<stop offset=\"1\" stop-color=\"#800026\"/>") != std::string::npos);
        QVERIFY(svg.find("height=\"80\" width=\"14.173\"") != std::string::npos);
    }

    // A legend of classes groups its break values with the thousands
    // separator it is given, and writes them with its decimals and marks.
    void groupsTheBreakValuesOfALegendOfClasses()
    {
        SelectType(legend::kClasses);
        for (const char* name : {"EditThousands", "EditDecimalMark", "EditDecimals"}) {
            auto* box = form->ValuesGroup->findChild<QComboBox*>(name);
            QVERIFY2(box->isVisibleTo(form) && box->isEnabled(), name);
        }
        form->EditParten->setCurrentText("3");
        form->KeyGroup->SetText("class-labels", "breaks");
        form->KeyGroup->SetText("breaks", "0; 250; 1,000; 2,500.5");
        form->ValuesGroup->SetText("thousands", ",");
        form->ValuesGroup->SetText("decimals", "1");
        form->BtnMaakSVG->click();
        QVERIFY2(platform->messages.empty(), qPrintable(LastMessage()));
        const std::string svg = form->SvgTextCrLf();
        for (const char* label : {">250.0<", ">1,000.0<", ">2,500.5<"})
            QVERIFY2(svg.find(label) != std::string::npos, label);
    }

    // No legend draws more categories than the engine's most: a larger count
    // adds no more rows, typed or opened.
    void aHugeCategoryCountAddsNoMoreRowsThanALegendDraws()
    {
        const QString huge = QString::number(legend::kMaxCategories + 5000);
        form->EditParten->setCurrentText(huge);
        QCOMPARE(form->StringGrid1->rowCount(), legend::kMaxCategories + 1);
        tobrimeer::Request opened = tobrimeer::StartRequest();
        opened.Set("categories", huge.toStdString());
        form->ApplyForm(opened);
        QCOMPARE(form->StringGrid1->rowCount(), legend::kMaxCategories + 1);
    }

    // Beside the break values the labels give up room: every column of a
    // class, its To value too, lies within the grid.
    void theBreakColumnsFitBesideTheLabels()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        CategoryGridEditor* grid = form->StringGrid1;
        SelectType(legend::kClasses);
        form->KeyGroup->SetText("class-labels", "breaks");
        QVERIFY(!grid->isColumnHidden(CategoryGridEditor::kToColumn));
        for (int column = 0; column <= CategoryGridEditor::kToColumn; ++column)
            QVERIFY2(grid->columnViewportPosition(column) + grid->columnWidth(column) <= grid->viewport()->width(),
                     qPrintable(QString("column %1 ends at %2 of %3")
                                    .arg(column)
                                    .arg(grid->columnViewportPosition(column) + grid->columnWidth(column))
                                    .arg(grid->viewport()->width())));
        // Without them the label has its room back.
        form->KeyGroup->SetText("class-labels", "rows");
        QVERIFY(grid->columnWidth(legend::CategoryGrid::kLabel) > grid->columnWidth(legend::CategoryGrid::kColour));
    }

    // The font sizes' lists offer the half points atlases set, with the
    // user's decimal mark; the legend gets the point.
    void offersHalfPointFontSizes()
    {
        const auto offered = [this](const char* name) {
            QStringList items;
            auto* box = form->TextGroup->findChild<QComboBox*>(name);
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            return items;
        };
        QCOMPARE(offered("EditLabelSize"),
                 (QStringList{"6", "6.5", "7", "7.5", "8", "8.5", "9", "9.5", "10", "11", "12"}));
        QCOMPARE(offered("EditDescriptionSize").mid(0, 5), (QStringList{"8", "8.5", "9", "9.5", "10"}));
        const WindowTranslations dutch{QLocale(QStringLiteral("nl_NL"))};
        delete form;
        form = new TMainForm(*platform);
        QVERIFY(offered("EditLabelSize").contains("7,5"));
        form->TextGroup->findChild<QComboBox*>("EditLabelSize")->setCurrentText("7,5");
        QCOMPARE(*form->CurrentForm().Find("label-size"), std::string("7.5"));
        form->TextGroup->SetText("leader-width", "0.25");
        QCOMPARE(form->TextGroup->findChild<QComboBox*>("EditLeaderWidth")->currentText(), QStringLiteral("0,25"));
        QCOMPARE(*form->CurrentForm().Find("leader-width"), std::string("0.25"));
    }

    // The key's settings list every palette with its swatch, none first;
    // the grid shows the palette's colours on the rows without their own,
    // and the build draws them.
    void listsThePalettesWithSwatchesAndShowsTheirColoursInTheGrid()
    {
        auto* box = form->KeyGroup->findChild<QComboBox*>("EditPalette");
        QVERIFY(box);
        QCOMPARE(box->itemText(0), QString());
        QCOMPARE(box->itemText(1), QStringLiteral("BuGn"));
        QVERIFY(box->findText(QStringLiteral("viridis")) > 0);
        for (int i = 1; i < box->count(); ++i)
            QVERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->itemText(i)));
        // The swatch shows the palette's colours: Blues from light to dark.
        const QImage blues = box->itemIcon(box->findText(QStringLiteral("Blues"))).pixmap(box->iconSize()).toImage();
        QVERIFY(QColor(blues.pixel(1, blues.height() / 2)).lightness() >
                QColor(blues.pixel(blues.width() - 2, blues.height() / 2)).lightness());

        form->EditParten->setCurrentText("3");
        form->StringGrid1->item(2, legend::CategoryGrid::kColour)->setText(QStringLiteral("#123456"));
        box->setCurrentText(QStringLiteral("blues"));
        const auto swatch = [this](int row) {
            return form->StringGrid1->item(row, legend::CategoryGrid::kColour)->data(Qt::DecorationRole).value<QColor>();
        };
        QCOMPARE(swatch(1), QColor(QStringLiteral("#deebf7")));
        QCOMPARE(swatch(2), QColor(QStringLiteral("#123456")));
        QCOMPARE(swatch(3), QColor(QStringLiteral("#3182bd")));
        form->KeyGroup->SetText("palette-reverse", QStringLiteral("yes"));
        QCOMPARE(swatch(1), QColor(QStringLiteral("#3182bd")));
        QCOMPARE(*form->CurrentForm().Find("palette"), std::string("blues"));
        form->BtnMaakSVG->click();
        QVERIFY(form->Memo1->toPlainText().contains(QStringLiteral("#deebf7")));
        // Without the palette the rows show their own texts' colours again.
        box->setCurrentIndex(0);
        QCOMPARE(swatch(1), QColor(Qt::red));
    }
};

// Writes a main that creates the QApplication and runs the slots. The include after it brings in
// the meta-object code, which is needed here because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
