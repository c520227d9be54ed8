' Creates Bexel_m.clsBexel by its programmatic identifier and designs through it against a real
' drawing: the host is "Trabex.Host", the embedded host served by trabex_host_server, whose
' objects the component calls by name. The dialogs are played headless from action scripts:
' before each method that opens a dialog, the loader copies that dialog's script to the file
' the environment variable BEXEL_DIALOG_SCRIPT names.
'
'   cscript clsbexel_drawing.vbs DIALOGS_FOLDER DIALOG_SCRIPT_FILE DRAWING.dxf
'
' Draws a member from the member dialog's result, a bolt plate from the bolt-hole dialog's
' record, and lets the purlin dialog lay out its gussets on a rafter; then saves the drawing
' as DXF, which scripts/windows-test.sh reads back with ezdxf (tests/windows/check_drawing.py).
' Run in a Chinese locale (code page 936), like clsbexel.vbs. Exit code: failed checks. The
' host's ListOf turns the component's arrays of texts into arrays of variants, which wine's
' VBScript can index.
Option Explicit

Function Printable(text)
  Dim i, ch, code
  Printable = ""
  For i = 1 To Len(text)
    ch = Mid(text, i, 1)
    code = Asc(ch)
    If code >= 32 And code < 127 Then Printable = Printable & ch Else Printable = Printable & "?"
  Next
End Function

Dim failures : failures = 0
Sub CheckGot(ok, what, got)
  If ok Then
    WScript.Echo "ok    " & what
  Else
    WScript.Echo "FAIL  " & what & vbCrLf & "      got: " & Printable(got)
    failures = failures + 1
  End If
End Sub
Sub Check(ok, what) : CheckGot ok, what, "" : End Sub

Dim dialogs : dialogs = WScript.Arguments(0)
Dim dialogScript : dialogScript = WScript.Arguments(1)
Dim drawingFile : drawingFile = WScript.Arguments(2)
Dim fso : Set fso = CreateObject("Scripting.FileSystemObject")
Sub PlayNext(name) : fso.CopyFile dialogs & "\" & name, dialogScript, True : End Sub

' The colour the member dialog's texts get: red, green and blue read by name.
Class TextColor
  Public Property Get Red : Red = 255 : End Property
  Public Property Get Green : Green = 255 : End Property
  Public Property Get Blue : Blue = 0 : End Property
End Class

' The fields of a text joined by "|", and back (wine's Split and Join give and take typed
' arrays that its VBScript cannot change).
Function Fields(text)
  Dim parts(), n, at, bar
  n = 0 : at = 1
  Do
    ReDim Preserve parts(n)
    bar = InStr(at, text, "|")
    If bar = 0 Then parts(n) = Mid(text, at) : Exit Do
    parts(n) = Mid(text, at, bar - at)
    at = bar + 1 : n = n + 1
  Loop
  Fields = parts
End Function
Function Joined(parts)
  Dim i
  Joined = parts(0)
  For i = 1 To UBound(parts) : Joined = Joined & "|" & parts(i) : Next
End Function

Function Pt(x, y) : Pt = Array(CDbl(x), CDbl(y), 0) : End Function
Function Num(text) : Num = CDbl(Trim(text)) : End Function

Dim app : Set app = CreateObject("Trabex.Host")
Dim space : Set space = app.ActiveDocument.ModelSpace
Check space.Count = 0, "the host starts with an empty drawing"
Dim bexel : Set bexel = CreateObject("Bexel_m.clsBexel")
Dim r, i, n

r = bexel.shouhg38(app, 0, Pt(0, 0), 0)
Check VarType(r) = vbLong And r = 0, "shouhg38 takes the host's drawing"
bexel.gh6ds3g5 1

' Each primitive once, on the template's layers.
Dim before : before = space.Count
Check bexel.lac3df(Pt(0, -2000), Pt(6000, -2000), "H-0墙檩", 4), "lac3df draws a line"
Check bexel.j1hkqlk(Array(0, -2500, 500, -2500, 500, -2200), "H-构件", 256, -1), "j1hkqlk draws a closed polyline"
Check bexel.k1gjdfh(Pt(0, -2000), Pt(6000, -2000), Pt(3000, -2600), 0), "k1gjdfh draws a rotated dimension"
Check bexel.rgaslkqt(Pt(0, -2500), Pt(500, -2500), Pt(250, -2800), Pt(250, -2850), 0), "rgaslkqt draws one with its text placed"
Check bexel.kauqmdh(Pt(0, -2500), Pt(500, -2200), Pt(600, -2300)), "kauqmdh draws an aligned dimension"
Check bexel.qwpzmasf(Pt(0, -2500), Pt(500, -2200), Pt(600, -2300), Pt(650, -2350)), "qwpzmasf draws one with its text placed"
CheckGot space.Count = before + 6, "the six primitives are six entities of the drawing", space.Count
Check space.Item(before).ObjectName = "AcDbLine" And space.Item(before).Layer = "H-0墙檩", "the line is on its layer"

' The host refuses a layer the drawing lacks: false, and the component reports the host's text.
r = bexel.lac3df(Pt(0, 0), Pt(1, 0), "NoSuchLayer", 7)
Check VarType(r) = vbBoolean And r = False, "a line on a missing layer is refused"

' The member dialog, played by its script: the result's 59 fields; then the loader draws the
' member's elevation from them.
PlayNext "member.script"
Dim member : member = app.ListOf(bexel.jkdf4u(New TextColor, 0.8, "H-文字", ""))
n = UBound(member) + 1
CheckGot n = 59, "jkdf4u returns the member's 59 fields", n
Dim length, h1, h2
length = Num(member(17)) : h1 = Num(member(2)) : h2 = Num(member(3))
CheckGot length = 8000 And h1 = 600 And h2 = 400, "the member is 8000 long, 600 to 400 deep", member(17) & " " & member(2) & " " & member(3)
CheckGot member(0) = "H600~400x220x6x10", "the member's section text", member(0)
before = space.Count
Check bexel.lac3df(Pt(0, 0), Pt(length, 0), "H-构件", 256), "the member's lower edge"
Check bexel.lac3df(Pt(0, h1), Pt(length, h2), "H-构件", 256), "the member's upper edge"
Check bexel.lac3df(Pt(0, 0), Pt(0, h1), "H-构件", 256), "the member's first end"
Check bexel.lac3df(Pt(length, 0), Pt(length, h2), "H-构件", 256), "the member's second end"
Check bexel.k1gjdfh(Pt(0, 0), Pt(length, 0), Pt(length / 2, -800), 0), "the member's length dimension"
Dim label : Set label = space.AddText(member(0), Pt(0, h1 + 200), 350)
label.Layer = "H-文字"
CheckGot space.Count = before + 6, "the member is six entities", space.Count

' The bolt-hole dialog: the record's 27 fields; the loader draws the plate and its holes (one
' diamond per bolt row and side, rows at the record's spacings).
PlayNext "bolt_plate.script"
Dim plate : plate = app.ListOf(bexel.DaKong())
n = UBound(plate) + 1
CheckGot n = 27, "DaKong returns the bolt record's 27 fields", n
CheckGot plate(0) = "20x240x900" And plate(1) = "700x180x6x8", "the record names the plate and the section", plate(0) & " " & plate(1)
Dim ox, oy, gauge, rows, y, holes, side
ox = 10000 : oy = 0 : gauge = 120 : holes = 0
Check bexel.j1hkqlk(Array(ox - 120, oy + 0, ox + 120, oy + 0, ox + 120, oy + 900, ox - 120, oy + 900), "H-构件", 256, -1), "the plate's outline"
rows = Fields(Replace(plate(19) & "," & plate(20), ",", "|"))
y = oy + 100
For i = 0 To UBound(rows)
  If Trim(rows(i)) <> "" Then
    y = y + Num(rows(i))
    For Each side In Array(-1, 1)
      If bexel.j1hkqlk(Array(ox + side * gauge - 13, y, ox + side * gauge, y + 13, ox + side * gauge + 13, y, ox + side * gauge, y - 13), "H-螺栓孔", 256, -1) Then holes = holes + 1
    Next
  End If
Next
CheckGot holes >= 8, "the holes are drawn, two per row", holes
WScript.Echo "holes " & holes

' The purlin dialog: first it asks for the rafter's points; the loader hands them back in the
' settings and opens it again; confirmed, the dialog draws its gussets into the drawing itself.
PlayNext "purlin_pick.script"
Dim answer : answer = bexel.QiangLin(app, 100, "", space.Count)
CheckGot Left(answer, 2) = "1|", "the purlin dialog asks for the rafter's points", Left(answer, 20)
Dim settings : settings = Fields(Mid(answer, 3))
CheckGot UBound(settings) = 41, "with its 42 settings", UBound(settings) + 1
settings(3) = "9000" : settings(4) = "7800" : settings(5) = "0" : settings(6) = "6900"
before = space.Count
PlayNext "purlin_layout.script"
On Error Resume Next
answer = bexel.QiangLin(app, 100, Joined(settings), before)
CheckGot Err.Number = 0, "the purlin dialog plays its script", Err.Description
On Error GoTo 0
CheckGot Left(answer, 2) = "3|", "the purlin layout is confirmed", Left(answer, 20)
Dim gussets : gussets = 0
For i = before To space.Count - 1
  If space.Item(i).ObjectName = "AcDbBlockReference" Then gussets = gussets + 1
Next
CheckGot gussets >= 5, "the dialog drew the gussets along the rafter", gussets
WScript.Echo "gussets " & gussets

' The purlin dialog lets go of the session: set it up again for the primitives.
Check bexel.lac3df(Pt(0, 0), Pt(1, 0), "0", 7) = False, "after QiangLin the primitives have no drawing"
bexel.shouhg38 app, 0, Pt(0, 0), 0
Check bexel.lac3df(Pt(9000, 7800), Pt(0, 6900), "H-构件", 256), "the rafter's line"

' A script that fails reaches the caller as an error, never a wait.
PlayNext "missing_control.script"
On Error Resume Next
r = bexel.DaKong()
Dim number : number = Err.Number
On Error GoTo 0
CheckGot number <> 0, "a script with a control the dialog lacks fails the call", number

' A cancelled dialog returns no fields.
PlayNext "cancel.script"
r = app.ListOf(bexel.DaKong())
CheckGot UBound(r) = -1, "a cancelled bolt-hole dialog returns no fields", UBound(r)

' One drawing open: CadTB answers 0 without a window search.
r = bexel.CadTB(app)
Check VarType(r) = vbInteger And r = 0, "CadTB with one drawing returns 0"

r = bexel.dfhrstas()
Check r = True, "dfhrstas ends the session"

app.ActiveDocument.SaveAs drawingFile
Check fso.FileExists(drawingFile), "the drawing is saved as DXF"

If failures = 0 Then WScript.Echo "all checks passed" Else WScript.Echo failures & " check(s) failed"
WScript.Quit failures
