begin 'unterminated
end.