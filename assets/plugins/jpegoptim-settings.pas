(* Settings page of the JPEG Optimizer plug-in.

  The batch converter passes the argument template stored under [Plugin: JPEG Optimizer]
  Arguments to jpegoptim, once per file. The template is split into arguments at every "#"
  (and "/"); {OutputDir} becomes the output folder and {FILES} the file. The options below
  edit the template; the template itself can also be edited by hand. *)
program JpegOptimSettings;

const
  Section = 'Plugin: JPEG Optimizer';
  ArgumentsKey = 'Arguments';
  DefaultArguments = '--dest={OutputDir}#--overwrite#--force#--preserve#--totals#{FILES}';
  HomePage = 'https://github.com/tjko/jpegoptim';
  // The page's texts in other languages: one section per language in this file.
  TranslationFile = 'jpegoptim-settings.lng';

var
  StripBox, ProgressiveBox, PreserveBox: TCheckBox;
  QualityBox: TComboBox;
  TemplateEdit: TEdit;
  Updating: Boolean;

// A caption in the program's language, English where the translation file has none.
function T(const Text, Id: string): string;
begin
  Result := TranslatePluginUI(Text, Id, TranslationFile);
end;

// The template's arguments, as the batch converter cuts them.
procedure SplitTemplate(const Text: string; Pieces: TStringList);
var
  i: Integer;
  Piece: string;
begin
  Pieces.Clear;
  Piece := '';
  for i := 1 to Length(Text) do
    if (Text[i] = '#') or (Text[i] = '/') then
    begin
      if Piece <> '' then
        Pieces.Add(Piece);
      Piece := '';
    end
    else
      Piece := Piece + Text[i];
  if Piece <> '' then
    Pieces.Add(Piece);
end;

// Arguments the check boxes and the quality list stand for.
function IsOptionPiece(const Piece: string): Boolean;
begin
  Result := (Piece = '--strip-all') or (Piece = '-s') or (Piece = '--all-progressive') or
    (Piece = '--preserve') or (Piece = '-p') or (Pos('--max=', Piece) = 1) or (Pos('-m', Piece) = 1);
end;

procedure AddPiece(var Template: string; const Piece: string);
begin
  if Template <> '' then
    Template := Template + '#';
  Template := Template + Piece;
end;

// The options first, then every other argument of the current template in its order.
function BuildTemplate: string;
var
  Pieces: TStringList;
  i: Integer;
begin
  Result := '';
  if StripBox.Checked then
    AddPiece(Result, '--strip-all');
  if ProgressiveBox.Checked then
    AddPiece(Result, '--all-progressive');
  if PreserveBox.Checked then
    AddPiece(Result, '--preserve');
  if QualityBox.ItemIndex > 0 then
    AddPiece(Result, '--max=' + QualityBox.Text);
  Pieces := TStringList.Create;
  try
    SplitTemplate(TemplateEdit.Text, Pieces);
    for i := 0 to Pieces.Count - 1 do
      if not IsOptionPiece(Pieces[i]) then
        AddPiece(Result, Pieces[i]);
  finally
    Pieces.Free;
  end;
end;

// Sets the options from a template.
procedure ShowTemplate(const Template: string);
var
  Pieces: TStringList;
  i, Quality: Integer;
  Piece: string;
begin
  Updating := True;
  Pieces := TStringList.Create;
  try
    TemplateEdit.Text := Template;
    SplitTemplate(Template, Pieces);
    StripBox.Checked := (Pieces.IndexOf('--strip-all') >= 0) or (Pieces.IndexOf('-s') >= 0);
    ProgressiveBox.Checked := Pieces.IndexOf('--all-progressive') >= 0;
    PreserveBox.Checked := (Pieces.IndexOf('--preserve') >= 0) or (Pieces.IndexOf('-p') >= 0);
    QualityBox.ItemIndex := 0;
    for i := 0 to Pieces.Count - 1 do
    begin
      Piece := Pieces[i];
      Quality := -1;
      if Pos('--max=', Piece) = 1 then
        Quality := StrToIntDef(Copy(Piece, 7, 3), -1)
      else if Pos('-m', Piece) = 1 then
        Quality := StrToIntDef(Copy(Piece, 3, 3), -1);
      if Quality >= 0 then
      begin
        if QualityBox.Items.IndexOf(IntToStr(Quality)) < 0 then
          QualityBox.Items.Add(IntToStr(Quality));
        QualityBox.ItemIndex := QualityBox.Items.IndexOf(IntToStr(Quality));
      end;
    end;
  finally
    Pieces.Free;
    Updating := False;
  end;
end;

procedure OptionChanged(Sender: TObject);
begin
  if not Updating then
    TemplateEdit.Text := BuildTemplate;
end;

procedure ResetClick(Sender: TObject);
begin
  ShowTemplate(DefaultArguments);
end;

function NewCheckBox(const ACaption, AName: string; ATop: Integer; AParent: TWinControl): TCheckBox;
begin
  Result := TCheckBox.Create(AParent);
  with Result do
  begin
    Parent := AParent;
    Name := AName;
    Caption := ACaption;
    Left := 12;
    Top := ATop;
    Width := SetScaledSize(420);
    Height := 24;
    OnClick := @OptionChanged;
  end;
end;

procedure BuildPage;
var
  Options, Template: TWinControl;
  Button: TButton;
  Hint: TLabel;
  q: Integer;
begin
  LQP_SetTitle(T('JPEG Optimizer', 'Title'));
  Options := LQP_CreateGroupBox(T('jpegoptim options', 'OptionsPanel'), 'OptionsPanel', 10, 10, SetScaledSize(480), 154, CfgPanel);
  StripBox := NewCheckBox(T('Strip all metadata (EXIF, comments, colour profiles)', 'StripMetadata'), 'StripMetadata', 28, Options);
  ProgressiveBox := NewCheckBox(T('Save as progressive JPEG', 'Progressive'), 'Progressive', 56, Options);
  PreserveBox := NewCheckBox(T('Keep the file dates', 'PreserveDates'), 'PreserveDates', 84, Options);
  LQP_CreateLabel(T('Maximum quality:', 'MaxQualityLabel'), 116, 14, Options);
  QualityBox := TComboBox.Create(Options);
  QualityBox.Parent := Options;
  QualityBox.Name := 'MaxQuality';
  QualityBox.SetBounds(150, 116, 140, 24);
  QualityBox.Items.Add(T('No limit (lossless)', 'NoLimit'));
  q := 95;
  while q >= 50 do
  begin
    QualityBox.Items.Add(IntToStr(q));
    if q > 80 then
      q := q - 5
    else
      q := q - 10;
  end;
  QualityBox.ItemIndex := 0;
  QualityBox.Hint := T('Re-encode files above this quality (lossy)', 'MaxQualityHint');
  QualityBox.OnChange := @OptionChanged;

  Template := LQP_CreateGroupBox(T('Arguments passed to jpegoptim', 'TemplatePanel'), 'TemplatePanel', 174, 10, SetScaledSize(480), 120, CfgPanel);
  TemplateEdit := TEdit.Create(Template);
  TemplateEdit.Parent := Template;
  TemplateEdit.Name := 'Edit1';
  TemplateEdit.SetBounds(12, 28, SetScaledSize(456), 24);
  TemplateEdit.Hint := T('Arguments separated by #; {OutputDir} is the output folder, {FILES} the file', 'TemplateEditHint');
  Hint := LQP_CreateLabel(T('# separates arguments; {OutputDir} = output folder, {FILES} = the file', 'TemplateHint'), 56, 12, Template);
  Hint.Name := 'TemplateHint';
  Button := TButton.Create(Template);
  Button.Parent := Template;
  Button.Name := 'ResetButton';
  Button.Caption := T('Default arguments', 'ResetButton');
  Button.SetBounds(12, 84, 160, 26);
  Button.OnClick := @ResetClick;

  LQP_CreateLabel(HomePage, 302, 14, CfgPanel).Name := 'HomePageLink';
end;

procedure plugin_SetSettings;
begin
  SetIniString(Section, ArgumentsKey, TemplateEdit.Text, CFGFile);
end;

procedure plugin_GetSettings;
begin
  ShowTemplate(GetIniString(Section, ArgumentsKey, DefaultArguments, CFGFile));
end;

procedure plugin_ShowAbout;
var
  Tool: string;
begin
  Tool := GetIniString('Paths', 'jpegoptim', '', CFGFile);
  if Tool = '' then
    Tool := T('not set in the Paths section', 'AboutNoTool')
  else if not FileExists(Tool) then
    Tool := Tool + ' ' + T('(missing)', 'AboutMissing');
  ShowMessage(T('JPEG Optimizer plug-in', 'AboutTitle') + #10 +
    T('Optimizes JPEG files with jpegoptim in the batch converter.', 'AboutText') + #10 +
    'jpegoptim: ' + Tool + #10 + HomePage);
end;

begin
  BuildPage;
  plugin_GetSettings;
end.
