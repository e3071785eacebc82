program P;
uses Classes;
type TP = record X, Y: Integer; end; TC = (Red, Green);
const N = $10; S = 'it''s'#13#10;
var a: array[0..N] of TP; d: array of string; f: Double;
function F(const s: string; var n: Integer; out o: Boolean; x: Integer = 3): Integer; forward;
function F(const s: string; var n: Integer; out o: Boolean; x: Integer = 3): Integer;
  procedure Inner; begin Inc(n) end;
begin Result := Length(s) * x; Inner; o := n > 0 end;
begin
  f := 1.5e3 / 2; { comment } (* comment *) // comment
  case N of 0: ; 1, 2: Exit; 3..5: begin end; else f := -f; end;
  try for f := 1 to 2 do while False do repeat Break until True except on E: Exception do raise; end;
  try with a[1] do X := Y shl 2 finally SetLength(d, 2) end;
  if not (1 in [1..3]) and (S <> '') or True xor False then ShowMessage(Format('%d', [1]));
end.
