' Creates Bexel_m.clsBexel by its programmatic identifier, as the CAD host's loader does, and
' calls the methods that need no dialog: the session set-up, the dimension scale, each drawing
' primitive, the session release and CadTB. The host is a stand-in written here: script objects
' that answer by member name and keep a journal of every call and property they are given, so
' that the journal shows what the component asked of the host, in order.
'
' Run by scripts/windows-test.sh in a Chinese locale, which hands the file to cscript in code
' page 936; the message boxes the component shows go to the file named by BEXEL_MESSAGE_LOG,
' which the script checks afterwards.
' Exit code: the number of failed checks.
Option Explicit

' What a failed check got is shown only then, with "?" for each character outside ASCII: wine's
' cscript overruns its buffer when it writes Chinese lines to the console.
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

Dim journal : journal = ""
Sub Note(text) : journal = journal & text & ";" : End Sub
Function TakeJournal() : TakeJournal = journal : journal = "" : End Function

' Arrays come as typed arrays; their type is what the host checks here (8197: array of doubles).
Function Shape(v) : Shape = "[" & VarType(v) & "]" : End Function

Class StandInEntity
  Public Kind
  Public Property Get ObjectName : ObjectName = Kind : End Property
  Public Property Let Layer(v)
    If v = "NoSuchLayer" Then Err.Raise 1001, "stand-in host", "图层“NoSuchLayer”不存在"
    Note "Layer=" & v
  End Property
  Public Property Let Color(v) : Note "Color=" & TypeName(v) & " " & v : End Property
  Public Property Let Linetype(v) : Note "Linetype=" & v : End Property
  Public Property Let Lineweight(v) : Note "Lineweight=" & TypeName(v) & " " & v : End Property
  Public Property Let ConstantWidth(v) : Note "ConstantWidth=" & TypeName(v) & " " & v : End Property
  Public Property Let Closed(v) : Note "Closed=" & TypeName(v) & " " & CInt(v) : End Property
  Public Property Let StyleName(v) : Note "StyleName=" & v : End Property
  Public Property Let ScaleFactor(v) : Note "ScaleFactor=" & TypeName(v) & " " & v : End Property
  Public Property Let TextPosition(v) : Note "TextPosition=" & Shape(v) : End Property
End Class

Function NewEntity(kind)
  Dim e : Set e = New StandInEntity
  e.Kind = kind
  Set NewEntity = e
End Function

Class StandInModelSpace
  Public Function AddLine(p1, p2)
    Note "AddLine" & Shape(p1) & Shape(p2)
    Set AddLine = NewEntity("AcDbLine")
  End Function
  Public Function AddLightWeightPolyline(pts)
    Note "AddLightWeightPolyline" & Shape(pts)
    Set AddLightWeightPolyline = NewEntity("AcDbPolyline")
  End Function
  Public Function AddDimRotated(p1, p2, p3, angle)
    Note "AddDimRotated" & Shape(p1) & Shape(p2) & Shape(p3) & " " & TypeName(angle) & " " & angle
    Set AddDimRotated = NewEntity("AcDbRotatedDimension")
  End Function
  Public Function AddDimAligned(p1, p2, p3)
    Note "AddDimAligned" & Shape(p1) & Shape(p2) & Shape(p3)
    Set AddDimAligned = NewEntity("AcDbAlignedDimension")
  End Function
End Class

Class StandInDocuments
  Public Property Get Count : Count = 1 : End Property
End Class

Class StandInDocument
  Public Property Get ModelSpace : Note "ModelSpace" : Set ModelSpace = New StandInModelSpace : End Property
End Class

Class StandInApplication
  Public Property Get ActiveDocument : Note "ActiveDocument" : Set ActiveDocument = New StandInDocument : End Property
  Public Property Get Documents : Set Documents = New StandInDocuments : End Property
End Class

Dim bexel : Set bexel = CreateObject("Bexel_m.clsBexel")
Check IsObject(bexel), "CreateObject(""Bexel_m.clsBexel"") makes the object"
Dim app : Set app = New StandInApplication
Dim r, p1, p2, p3, p4
p1 = Array(0, 0, 0) : p2 = Array(6000, 0, 0) : p3 = Array(3000, -500, 0) : p4 = Array(3000, -600, 0)

' The dimension scale: no result.
r = bexel.gh6ds3g5(2.5)
Check IsEmpty(r), "gh6ds3g5 returns an empty variant"

' Set-up: the application's active document and its model space, result 0 as a long.
r = bexel.shouhg38(app, 0, p1, 0)
Check VarType(r) = vbLong And r = 0, "shouhg38 returns 0 as a long"
Check TakeJournal() = "ActiveDocument;ModelSpace;", "shouhg38 takes the active document and its model space"

' Each primitive: one entity, its properties in their fixed order, true (-1) as an automation boolean.
Dim cases, c, seen
cases = Array( _
  Array("lac3df", "AddLine[8197][8197];Layer=H-0墙檩;Color=Long 7;Linetype=ByLayer;Lineweight=Long -1;"), _
  Array("j1hkqlk open", "AddLightWeightPolyline[8197];Layer=0;Color=Long 256;Linetype=ByLayer;Lineweight=Long -1;ConstantWidth=Double 0;Closed=Boolean 0;"), _
  Array("j1hkqlk closed", "AddLightWeightPolyline[8197];Layer=0;Color=Long 1;Linetype=ByLayer;Lineweight=Long -1;ConstantWidth=Double 0;Closed=Boolean -1;"), _
  Array("k1gjdfh", "AddDimRotated[8197][8197][8197] Double 0.5;Layer=H_标注详;Linetype=ByLayer;Lineweight=Long -1;StyleName=DIMN-H100;ScaleFactor=Double 2.5;Color=Long 256;"), _
  Array("rgaslkqt", "AddDimRotated[8197][8197][8197] Double 0;Layer=H_标注详;Linetype=ByLayer;Lineweight=Long -1;StyleName=DIMN-H100;ScaleFactor=Double 2.5;TextPosition=[8197];Color=Long 256;"), _
  Array("kauqmdh", "AddDimAligned[8197][8197][8197];Layer=H_标注详;Linetype=ByLayer;Lineweight=Long -1;StyleName=DIMN-H100;ScaleFactor=Double 2.5;Color=Long 256;"), _
  Array("qwpzmasf", "AddDimAligned[8197][8197][8197];Layer=H_标注详;Linetype=ByLayer;Lineweight=Long -1;StyleName=DIMN-H100;ScaleFactor=Double 2.5;TextPosition=[8197];Color=Long 256;"))
For Each c In cases
  Select Case c(0)
    Case "lac3df" : r = bexel.lac3df(p1, p2, "H-0墙檩", 7)
    Case "j1hkqlk open" : r = bexel.j1hkqlk(Array(0, 0, 100, 0, 100, 50), "0", 256, 0)
    Case "j1hkqlk closed" : r = bexel.j1hkqlk(Array(0, 0, 100, 0, 100, 50), "0", 1, -1)
    Case "k1gjdfh" : r = bexel.k1gjdfh(p1, p2, p3, 0.5)
    Case "rgaslkqt" : r = bexel.rgaslkqt(p1, p2, p3, p4, 0)
    Case "kauqmdh" : r = bexel.kauqmdh(p1, p2, p3)
    Case "qwpzmasf" : r = bexel.qwpzmasf(p1, p2, p3, p4)
  End Select
  Check VarType(r) = vbBoolean And r = True And CInt(r) = -1, c(0) & " returns true (-1)"
  seen = TakeJournal()
  CheckGot seen = c(1), c(0) & " sets the properties in order", seen
Next

' A property the host refuses ends the primitive with false; the entity keeps what was set before.
r = bexel.lac3df(p1, p2, "NoSuchLayer", 7)
Check VarType(r) = vbBoolean And r = False, "lac3df on a refused layer returns false"
Check TakeJournal() = "AddLine[8197][8197];", "lac3df stops at the refused layer"

' A point that is no array of numbers is refused by the caller's conversion.
On Error Resume Next
r = bexel.lac3df("a", p2, "0", 7)
CheckGot Err.Number = 13, "a text for a point is a type mismatch (13)", Err.Number
Err.Clear
r = bexel.lac3df(p1)
CheckGot Err.Number = 450, "a call with too few arguments is refused (450)", Err.Number
Err.Clear
bexel.NoSuchMethod
CheckGot Err.Number = 438, "an unknown method is refused (438)", Err.Number
Err.Clear
On Error GoTo 0

' Method names are found without regard to case.
r = bexel.GH6DS3G5(1)
Check IsEmpty(r), "GH6DS3G5 finds gh6ds3g5"

' Release: true; afterwards a primitive finds no model space and returns false.
r = bexel.dfhrstas()
Check VarType(r) = vbBoolean And CInt(r) = -1, "dfhrstas returns true (-1)"
r = bexel.lac3df(p1, p2, "0", 7)
Check r = False And TakeJournal() = "", "lac3df after dfhrstas returns false without calling the host"

' A second object shares the session: set up through one, draw through the other.
Dim other : Set other = CreateObject("Bexel_m.clsBexel")
r = other.shouhg38(app, 0, p1, 0)
r = bexel.lac3df(p1, p2, "0", 7)
Check r = True And TakeJournal() = "ActiveDocument;ModelSpace;AddLine[8197][8197];Layer=0;Color=Long 7;Linetype=ByLayer;Lineweight=Long -1;", "two objects share one session"

' CadTB has no error trap: a missing application reaches the caller with the component's text.
Dim number, source, description
On Error Resume Next
r = bexel.CadTB(Nothing)
number = Err.Number : source = Err.Source : description = Err.Description
On Error GoTo 0
CheckGot number = 91, "CadTB(Nothing) raises error 91", number
CheckGot description = "对象变量或 With 块变量未设置", "the error carries the Chinese description", description
CheckGot source = "Bexel_m.clsBexel", "the error names the component", source

' One drawing open: 0 as a 16-bit integer, no window search.
r = bexel.CadTB(app)
Check VarType(r) = vbInteger And r = 0, "CadTB with one drawing returns 0 as an integer"

If failures = 0 Then WScript.Echo "all checks passed" Else WScript.Echo failures & " check(s) failed"
WScript.Quit failures
